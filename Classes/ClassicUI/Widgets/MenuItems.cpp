/*
 * Draws and runs the rows of the classic menus: a tappable text row, a heading, a switch row and a
 * heading with a paragraph. The first three build their children in render from values that init
 * stored, and a new size renders them again, so a child pointer taken before a render must not be
 * used after it. The two tappable rows show a press when a touch begins, undo it when the touch
 * ends or is cancelled, and click only for a release near the press. The switch row clicks through
 * its switch's callback.
 */
#include "ClassicUI/Widgets/MenuItems.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/SwitchEx.h"
#include "Core/Common/CommonFunc.h"
#include "Core/Looks/ShaderDataMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Text/Label.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/UIBase.h"

namespace tilvaro {

using namespace engine;

namespace {

/// A release this far from the press, in a straight line, is a drag and not a tap.
constexpr float TapReach = 10;
constexpr float TextInset = 10;

/// The light is this much taller than its row, and the row's band lies in the middle of it.
constexpr float LightHeight = 1.8F;
/// A column of texels whose middle band, of the row's height, is white; the sprite stretches it across the row.
Texture* makeLightTexture() {
    // The band's 100 of 180 texels, stretched to 1.8 times the row's height, cover exactly one row
    // height: for a row of 50 the light is 90 high and its band 50. Changing LightHeight means
    // changing these numbers too.
    constexpr int Texels = 180;
    constexpr int BandStart = 40;
    constexpr int BandEnd = 140;
    Image band(1, Texels);
    for (int row = BandStart; row < BandEnd; ++row)
        band.at(0, row) = colors::White;
    return make<Texture>(std::move(band));
}

ThemeMgr& theme() {
    return *ThemeMgr::getInstance();
}

Color contentGrey() {
    // Lighter on the dark ground, so that the paragraph stays legible there.
    return theme().getCurThemeMode() == ThemeMode::Dark ? Color{150, 150, 150} : Color{100, 100, 100};
}

// The swallow flag counts only for a row that was off. One that already listens keeps its mode, so
// switching between Share and Swallow takes a call that disables it first.
void setListening(Node& row, bool enable, bool swallow) {
    if (!enable)
        row.setTouchMode(TouchMode::Off);
    else if (row.getTouchMode() == TouchMode::Off)
        row.setTouchMode(swallow ? TouchMode::Swallow : TouchMode::Share);
}

bool takesTouchAt(const Node& row, Vec2 world, Size size) {
    // The clip test matters in a scrolling list, where a row scrolled out of view can still lie
    // under the finger.
    return row.isShown() && !row.isClippedAt(world) && classic::isOnArea(size, row.convertToNodeSpace(world));
}

} // namespace

bool MenuItemEx::init(Size size, Color baseColor, Color textColor, const std::string& icon, const std::string& text,
                      int fontSize) {
    _size = size;
    _baseColor = baseColor;
    _textColor = textColor;
    _lightColor = classic::accentColor();
    _icon = icon;
    _text = text;
    _fontSize = fontSize;
    render();
    setTouchMode(TouchMode::Share);
    return true;
}

// Rebuilds every child and replaces all the pointers to them. The highlight survives because it is
// kept in _highlighted, but a press in progress loses its light.
void MenuItemEx::render() {
    removeAllChildren();
    _base = add<Sprite>(textures::white());
    _base->setContentSize(_size);
    _base->setPosition(_size.center());
    _base->setColor(_highlighted ? classic::accentColor() : _baseColor);
    // Opacity comes from the base colour even while the accent colour shows, so highLightItem only
    // has to change the colour.
    _base->setOpacity(_baseColor.a);

    _light = add<Sprite>(makeLightTexture());
    _light->setContentSize({_size.width, _size.height * LightHeight});
    _light->setPosition(_size.center());
    _light->setColor(_lightColor);
    // The light's visibility is also the row's pressed state, which isPressed reads.
    _light->setVisible(false);
    _effect = CommonFunc::installSpriteShaderWithString(_light, ShaderDataMgr::getMenuItemTouchEffectFragment());
    _effect->setUniform("u_effect_enable", 0);

    // A font size of zero or less selects the theme's menu title size.
    const float fontSize = _fontSize > 0 ? static_cast<float>(_fontSize) : ThemeMgr::getFontSizeOfMenuItemTitle();
    _label = classic::addLabel(*this, _text, fontSize, theme().getColorOfTitle(), _size.center());
    _label->fitInto({_size.width - 2 * TextInset, _size.height});
}

void MenuItemEx::enableTouch(bool enable, bool swallow) {
    setListening(*this, enable, swallow);
}

void MenuItemEx::highLightItem(bool highlight) {
    _highlighted = highlight;
    _base->setColor(highlight ? classic::accentColor() : _baseColor);
}

bool MenuItemEx::isPressed() const {
    return _light->isVisible();
}

void MenuItemEx::setContentSize(Size size) {
    _size = size;
    render();
}

void MenuItemEx::setTouchPoint(Vec2 world) {
    const Vec2 point = convertToNodeSpace(world);
    // The shader gets the touch as a fraction of the row's size: 150 along a row 600 wide gives
    // 0.25. The value leaves the range 0 to 1 when the finger leaves the row.
    _effect->setUniform("u_touch_pos_x", point.x / _size.width);
    _effect->setUniform("u_touch_pos_y", point.y / _size.height);
}

bool MenuItemEx::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(*this, touch.location, _size))
        return false;
    vibrateOnPress();
    playClickSound();
    _effect->setUniform("u_effect_enable", 1);
    setTouchPoint(touch.location);
    _light->setVisible(true);
    // Above its neighbours, which the light reaches into.
    setZOrder(1);
    // The light has the accent colour as well and would not stand out on a highlighted base, so
    // the base shows its plain colour until the release.
    if (_highlighted)
        _base->setColor(_baseColor);
    return true;
}

void MenuItemEx::onTouchMoved(const Touch& touch) {
    setTouchPoint(touch.location);
}

// Shared by the end and the cancelling of a touch: both restore the row's look, but only an end
// can click.
void MenuItemEx::release(const Touch& touch, bool clicked) {
    _light->setVisible(false);
    _effect->setUniform("u_effect_enable", 0);
    // Returns the row to order 0, whatever order it had before the press.
    setZOrder(0);
    if (_highlighted)
        _base->setColor(classic::accentColor());
    // Only the distance from the press decides, so a tap at the row's edge still counts when it
    // ends just outside. The callback comes after the look is restored and therefore finds the row
    // released.
    if (clicked && CommonFunc::getDistance(touch.start, touch.location) < TapReach)
        runClickCallback();
}

void MenuItemEx::onTouchEnded(const Touch& touch) {
    release(touch, true);
}

void MenuItemEx::onTouchCancelled(const Touch& touch) {
    release(touch, false);
}

bool MenuHeadItem::init(Size size, Color backgroundColor, const std::string& text) {
    _size = size;
    _backgroundColor = backgroundColor;
    _text = text;
    render();
    return true;
}

void MenuHeadItem::render() {
    constexpr float Lift = 8;
    // The label is a child of the background and goes with it. On the first render there is
    // nothing to remove.
    if (_background)
        _background->removeFromParent();
    _background = add<ColorLayer>(_backgroundColor, _size);
    // A question over two lines keeps within its row, and clear of the list's edge.
    const Size area{_size.width - 2 * TextInset, _size.height - 2 * Lift};
    // In a row 100 high, the text area is 84 high and centred at 58, so it reaches from 16 up to
    // the row's top edge.
    Label* label = classic::addLabel(*_background, _text, ThemeMgr::getFontSizeOfHeadTitle(), theme().getColorOfTitle(),
                                     {_size.width / 2, _size.height / 2 + Lift});
    label->setAlignment(HAlign::Left, VAlign::Bottom);
    label->fitInto(area);
}

void MenuHeadItem::updateAppearance() {
    // Rendering again picks up the theme's current title colour.
    render();
}

void MenuHeadItem::setItemText(const std::string& text) {
    _text = text;
    render();
}

void MenuHeadItem::setContentSize(Size size) {
    _size = size;
    render();
}

bool MenuSwitchItem::init(Size size, Color backgroundColor, Color textColor, const std::string& icon,
                          const std::string& text) {
    _size = size;
    _backgroundColor = backgroundColor;
    _textColor = textColor;
    _icon = icon;
    _text = text;
    render();
    return true;
}

void MenuSwitchItem::render() {
    constexpr float TextStart = 55;
    // Read before the children go, because the switch is one of them. The first render has no
    // switch yet and counts as off.
    const bool on = _switch && _switch->isSwitchOpened();
    removeAllChildren();
    _background = add<ColorLayer>(_backgroundColor, _size);

    // In a row of 600 x 80 the switch is 138 x 40 with a margin of 20. It starts at x 442, and the
    // text has 367, from 55 to 422.
    const Size switchSize{_size.width * 0.23F, _size.height * 0.5F};
    const float margin = (_size.height - switchSize.height) / 2;
    // The text stops short of the switch.
    const Size textRoom{_size.width - TextStart - switchSize.width - 2 * margin, _size.height};
    _label = classic::addLabel(*this, _text, ThemeMgr::getFontSizeOfMenuItemTitle(), _textColor,
                               {TextStart + textRoom.width / 2, _size.height / 2});
    _label->setAlignment(HAlign::Left, VAlign::Center);
    _label->fitInto(textRoom);

    _switch = SwitchEx::createSwitch(switchSize);
    _switch->setPosition({_size.width - margin - switchSize.width, margin});
    // The switch reports its changes here, and the row passes them on as its own click.
    _switch->_stateChangedCallback = [this](Node*, bool) { runClickCallback(); };
    addChild(_switch);
    // Carries the old switch's state over to the new one, so that a resize does not turn it off.
    if (on) {
        _switch->setSwitchState(true);
        _switch->updateAppearance();
    }
}

void MenuSwitchItem::enableTouch(bool enable, bool /*swallow*/) {
    // The switch takes the touches and not the row, so the swallow flag has no effect here.
    _switch->enableSwitch(enable);
}

void MenuSwitchItem::updateAppearance() {
    // The theme's colour replaces the one given to init, and being stored, it also holds for later
    // renders.
    _textColor = theme().getColorOfCommonText();
    _label->setTextColor(_textColor);
    _switch->updateAppearance();
}

void MenuSwitchItem::setSwitchState(bool on) {
    _switch->setSwitchState(on);
}

bool MenuSwitchItem::isSwitchOpened() const {
    return _switch->isSwitchOpened();
}

void MenuSwitchItem::setItemText(const std::string& text) {
    _text = text;
    _label->setText(text);
}

void MenuSwitchItem::setContentSize(Size size) {
    _size = size;
    render();
}

bool MenuItemHeadAndContent::init() {
    // The positions are fixed for this row's own size: the heading, 60 high around y 170, covers
    // 140 to 200, and the paragraph, 120 high around y 80, covers 20 to 140, so the two meet
    // without overlapping.
    _head = classic::addLabel(*this, {}, ThemeMgr::getFontSizeOfHeadTitle(), theme().getColorOfTitle(), {300, 170});
    _head->setAlignment(HAlign::Left, VAlign::Bottom);
    _head->fitInto({584, 60});
    // The paragraph starts just under the heading's line and fills the rest of the row.
    _content = classic::addLabel(*this, {}, ThemeMgr::getFontSizeOfMenuItemTitle(), contentGrey(), {300, 80});
    _content->setAlignment(HAlign::Left, VAlign::Top);
    _content->fitInto({584, 120});
    _frame = UIBase::createFrameBorder(ItemSize, 4);
    _frame->setColor(classic::accentColor());
    _frame->setPosition(ItemSize.center());
    // Shown only during a press, the frame doubles as the state that isPressed reports.
    _frame->setVisible(false);
    addChild(_frame);
    setTouchMode(TouchMode::Share);
    return true;
}

void MenuItemHeadAndContent::enableTouch(bool enable, bool swallow) {
    setListening(*this, enable, swallow);
}

void MenuItemHeadAndContent::setTitle(const std::string& text) {
    _head->setText(text);
}

void MenuItemHeadAndContent::setContentText(const std::string& text) {
    _content->setText(text);
}

bool MenuItemHeadAndContent::isPressed() const {
    return _frame->isVisible();
}

bool MenuItemHeadAndContent::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(*this, touch.location, ItemSize))
        return false;
    vibrateOnPress();
    playClickSound();
    _frame->setVisible(true);
    return true;
}

void MenuItemHeadAndContent::onTouchEnded(const Touch& touch) {
    _frame->setVisible(false);
    // As in the text row, a release 10 or more from the press is a drag and does not click.
    if (CommonFunc::getDistance(touch.start, touch.location) < TapReach)
        runClickCallback();
}

void MenuItemHeadAndContent::onTouchCancelled(const Touch& /*touch*/) {
    _frame->setVisible(false);
}

} // namespace tilvaro
