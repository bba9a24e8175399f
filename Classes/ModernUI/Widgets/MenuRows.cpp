/*
 * Provides the heading, tappable and switch rows of a menu, built on a shared base that places the
 * text and, on request, an icon, an accessory and a note. A tappable row handles touches itself,
 * while a switch row leaves them to its switch; both end in runClickCallback.
 */
#include "ModernUI/Widgets/MenuRows.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "ModernUI/Widgets/Style.h"
#include "ModernUI/Widgets/SwitchModern.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float TextLeft = 112;
constexpr float TextSize = 32;
constexpr float HeadingHeight = 34;
constexpr float HeadingTextSize = 24;
/// A touch that travels this far is a drag of the list.
constexpr float TapTolerance = 10;

} // namespace

// The label is made before the row has a size, so its place is worked out from `height` and not
// from getContentSize().
MenuRowModern::MenuRowModern(const std::string& text, float fontSize, float height, float textLeft)
    : _label(style::addText(*this, text, fontSize, style::Ink, {textLeft, height / 2})) {
    Node::setContentSize({stage().getVisibleSize().width, height});
    _label->setAnchor(anchor::Left);
}

void MenuRowModern::setItemText(const std::string& text) {
    _label->setText(text);
}

void MenuRowModern::furnish(const std::string& icon, Node& accessory) {
    const Size size = getContentSize();

    auto* picture = add<Sprite>(icon);
    picture->setAnchor(anchor::Left);
    picture->setPosition({Margin, size.height / 2});

    // Placement by corner goes off first, so that the position below means the middle of the
    // accessory's right edge.
    accessory.setPlacedByCorner(false);
    accessory.setAnchor(anchor::Right);
    accessory.setPosition({size.width - Margin, size.height / 2});
    addChild(&accessory);

    _label->setAlignment(HAlign::Left);
    // The accessory must be in place by now, as its left edge limits the text. In a row 750 wide
    // with an accessory of 20, that edge is at 698, and the text gets 698 - 16 - 112 = 570.
    _label->fitInto({accessory.getBoundingBox().minX() - Margin / 2 - TextLeft, size.height});
    addRowRule(*this);
}

// The first call fixes the note's font size, colour and place; later calls change only its text.
// The note shrinks to stay clear of the right margin.
void MenuRowModern::showNote(const std::string& text, float fontSize, Color color, Vec2 position) {
    if (!_note) {
        _note = style::addText(*this, {}, fontSize, color, position);
        _note->setAnchor(anchor::Left);
        _note->setShrinkToFit({getContentSize().width - Margin - position.x, 0});
    }
    _note->setText(text);
}

// A heading has no icon, so its text starts at the margin instead of at TextLeft.
MenuHeadItemModern::MenuHeadItemModern(const std::string& text)
    : MenuRowModern(text, HeadingTextSize, HeadingHeight, Margin) {}

void MenuHeadItemModern::setExtentText(const std::string& text) {
    showNote(text, 12, colors::Red, {0, 7.2});
}

MenuItemModern::MenuItemModern(const std::string& icon, const std::string& text)
    : MenuRowModern(text, TextSize, Height, TextLeft) {
    furnish(icon, *make<Sprite>("flag.png"));
    enableTouch(true, false);
}

void MenuItemModern::enableTouch(bool enable, bool swallow) {
    // `swallow` matters only while touch is enabled; a disabled row is Off either way.
    const TouchMode listening = swallow ? TouchMode::Swallow : TouchMode::Share;
    setTouchMode(enable ? listening : TouchMode::Off);
}

bool MenuItemModern::onTouchBegan(const Touch& touch) {
    // A row scrolled out of the list's view still has its bounds, so the clip test is needed to
    // keep it from taking touches there.
    if (!isShown() || isClippedAt(touch.location) || !getBounds().contains(convertToNodeSpace(touch.location)))
        return false;
    vibrateOnPress();
    // Raised above its sibling rows while pressed. Both onTouchEnded and onTouchCancelled put it
    // back to 0.
    setZOrder(1);
    return true;
}

void MenuItemModern::onTouchEnded(const Touch& touch) {
    setZOrder(0);
    if (touch.travel().length() < TapTolerance) {
        runClickCallback();
        playClickSound();
    }
}

void MenuItemModern::onTouchCancelled(const Touch& /*touch*/) {
    setZOrder(0);
}

MenuSwitchItemModern::MenuSwitchItemModern(const std::string& icon, const std::string& text)
    : MenuRowModern(text, TextSize, Height, TextLeft), _switch(SwitchModern::create()) {
    furnish(icon, *_switch);
    _switch->setChangeCallback([this](Node*, bool) { runClickCallback(); });
}

bool MenuSwitchItemModern::isSwitchOpened() const {
    return _switch->isSwitchOpened();
}

bool MenuSwitchItemModern::setSwitchState(bool on) {
    return _switch->setSwitchState(on);
}

void MenuSwitchItemModern::enableTouch(bool enable) {
    _switch->enableSwitch(enable);
}

void MenuSwitchItemModern::updateAppearance() {
    // The text keeps the ink of the modern look; only the switch follows the accent colour.
    _switch->updateAppearance();
}

void MenuSwitchItemModern::setExtentText(const std::string& text) {
    showNote(text, 20, {145, 145, 145}, {TextLeft + 2, 20});
}

// Needs the row's size to be set already: the rule's lower edge is laid on the middle of the row's
// bottom edge.
void addRowRule(Node& row) {
    auto* rule = row.add<Sprite>("line-2.png");
    rule->setAnchor(anchor::Bottom);
    rule->setPosition(row.getContentSize().at(anchor::Bottom));
}

} // namespace tilvaro
