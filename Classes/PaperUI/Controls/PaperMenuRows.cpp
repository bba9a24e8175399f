/*
 * Builds the paper look's menu rows: a plain one with an arrow, and one with a switch. Both share
 * the helpers for title, icon and rule, and both must be initialised before use, since that sets
 * the size everything is placed by. The plain row tells a tap from a drag itself, while the switch
 * row leaves touches to its switch and passes each reported change on to the row's click callback.
 */
#include "PaperUI/Controls/PaperMenuRows.h"

#include "Core/ConfigStringMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "PaperUI/Controls/PaperSwitch.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float TextLeft = 112;
constexpr float TextSize = 32;
constexpr float Margin = 32;
constexpr Color TextColor{56, 56, 56};
/// A touch that travels this far is a drag of the list.
constexpr float TapTolerance = 10;

Size rowSize() {
    return {stage().getVisibleSize().width, IXMenuItem::Height};
}

/// The title: left-aligned in the room right of the icon, centred in the height. A long one is fitted to end before
/// the `accessory` at the right end of the row.
Label* addTitle(Node& row, const std::string& text, float accessory) {
    const Size size = row.getContentSize();
    auto* title = row.add<Label>(text, ConfigStringMgr::getDefaultFontName(), TextSize);
    title->setTextColor(TextColor);
    // One and a half margins keep the title clear of the accessory, which itself sits a margin
    // from the edge. In a row 640 wide with an accessory of 40, the room is 440: the title spans
    // 112 to 552, and the accessory starts at 568.
    const Size room{size.width - TextLeft - Margin * 1.5F - accessory, size.height};
    title->setAlignment(HAlign::Left, VAlign::Center);
    title->fitInto(room);
    title->setPosition({room.width / 2 + TextLeft, size.height / 2});
    return title;
}

void addIcon(Node& row, const std::string& icon) {
    auto* picture = row.add<Sprite>(icon);
    picture->setPosition({picture->getContentSize().width / 2 + Margin, row.getContentSize().height / 2});
}

void addRule(Node& row, float raise) {
    auto* rule = row.add<Sprite>("line-2.png");
    rule->setPosition({row.getContentSize().width / 2, rule->getContentSize().height / 2 + raise});
}

} // namespace

IXMenuItem* IXMenuItem::createMenuItem(const char* icon, const char* text) {
    IXMenuItem* row = create();
    row->initItem(icon, text);
    return row;
}

void IXMenuItem::initItem(const char* icon, const char* text) {
    // Size, icon and text come first, because building the children reads all three.
    initData(icon, text);
    initUI();
    // The touch is shared, not swallowed, so that the list behind can still be dragged from a row.
    enableTouch(true, false);
}

void IXMenuItem::initData(const char* icon, const char* text) {
    Node::setContentSize(rowSize());
    _icon = icon;
    _text = text;
    // Clears the callback, so it must be set after the row is initialised.
    setClickCallback({});
}

void IXMenuItem::initUI() {
    removeAllChildren();
    auto* arrow = add<Sprite>("flag.png");
    arrow->setPosition({getContentSize().width - Margin - arrow->getContentSize().width / 2, Height / 2});
    _title = addTitle(*this, _text, arrow->getContentSize().width);
    addIcon(*this, _icon);
    addRule(*this, 0);
}

void IXMenuItem::enableTouch(bool enable, bool swallow) {
    const TouchMode listening = swallow ? TouchMode::Swallow : TouchMode::Share;
    setTouchMode(enable ? listening : TouchMode::Off);
}

bool IXMenuItem::onTouchBegan(const Touch& touch) {
    const Vec2 local = convertToNodeSpace(touch.location);
    const Size size = getContentSize();
    // A row scrolled out of its list's visible part must not react, even where its rectangle
    // contains the touch.
    if (!isShown() || isClippedAt(touch.location) || local.x < 0 || local.x > size.width || local.y < 0 ||
        local.y > size.height)
        return false;
    vibrateOnPress();
    // Raised over its neighbours while pressed; both the end and the cancel of the touch lower it
    // again.
    setZOrder(1);
    return true;
}

void IXMenuItem::onTouchEnded(const Touch& touch) {
    setZOrder(0);
    // Measures the whole travel: 9 still counts as a tap, 10 is a drag and runs nothing.
    if (touch.travel().length() < TapTolerance) {
        runClickCallback();
        playClickSound();
    }
}

void IXMenuItem::onTouchCancelled(const Touch& /*touch*/) {
    setZOrder(0);
}

IXMenuSwitchItem* IXMenuSwitchItem::create(const char* icon, const char* text) {
    IXMenuSwitchItem* row = create();
    row->initItem(icon, text);
    return row;
}

void IXMenuSwitchItem::initItem(const char* icon, const char* text) {
    Node::setContentSize(rowSize());
    _icon = icon;
    _text = text;
    removeAllChildren();
    // The label went with the other children, so the pointer is cleared and the next extra text
    // makes a new one.
    _extent = nullptr;

    const Size size = getContentSize();
    _title = addTitle(*this, _text, IXSwitch::Size.width);
    addIcon(*this, _icon);
    _switch = IXSwitch::createSwitch();
    // Places the switch by its lower-left corner, hence the full width and half the height taken
    // off.
    _switch->setPosition({size.width - IXSwitch::Size.width - Margin, size.height / 2 - IXSwitch::Size.height / 2});
    addChild(_switch);
    _switch->setChangeCallback([this](Node*, bool) { runClickCallback(); });
    // Lies 1 higher than in a plain row.
    addRule(*this, 1);
}

void IXMenuSwitchItem::setSwitchState(bool open) {
    // Needs an initialised row, as the switch is created there.
    _switch->setSwitchState(open);
}

void IXMenuSwitchItem::enableTouch(bool enable) {
    _switch->enableSwitch(enable);
}

void IXMenuSwitchItem::setExtentText(const std::string& text) {
    // Made on first use, so rows without an extra text carry no empty label. Later calls only
    // change the text.
    if (!_extent) {
        const Size size = getContentSize();
        _extent = add<Label>(std::string(), ConfigStringMgr::getDefaultFontName(), 20);
        _extent->setTextColor({145, 145, 145});
        _extent->setArea({size.width - TextLeft, 24});
        _extent->setAlignment(HAlign::Left, VAlign::Bottom);
        // The area is centred on this point, so it starts at x = 114 and reaches from 8 to 32 in
        // height.
        _extent->setPosition({(size.width - TextLeft) / 2 + 114, 20});
    }
    _extent->setText(text);
}

} // namespace tilvaro
