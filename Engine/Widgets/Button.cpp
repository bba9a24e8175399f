/*
 * Keeps a stretched picture and a title in step with the size of the button that holds them. Every
 * resize goes through `setContentSize`, which also recentres both, and a change of the pressed
 * state scales the two parts, leaving the button's own scale to its user.
 */
#include "Engine/Widgets/Button.h"

namespace engine {
namespace {

constexpr float TitleSize = 24;
constexpr float TitleShare = 0.88F;
constexpr float ZoomTime = 0.05F;

} // namespace

Button::Button(const std::string& pictureName)
    : _picture(add<NineSlice>("", Insets{})), _title(add<Label>("", "", TitleSize)) {
    _picture->setZOrder(-1);
    setCascadeColor(true);
    setTouchEnabled(true);
    setPicture(pictureName);
}

void Button::setPicture(const std::string& pictureName) {
    Texture* texture = pictureName.empty() ? nullptr : textures::load(pictureName);
    _picture->setTexture(texture);
    if (texture && Node::getContentSize().empty())
        Button::setContentSize(texture->getSize());
}

void Button::setNineSlice(std::optional<Insets> insets) {
    _picture->setInsets(insets);
}

void Button::setTitleOffset(Vec2 offset) {
    _titleOffset = offset;
    _title->setPosition(getContentSize().center() + offset);
}

void Button::setContentSize(Size size) {
    Widget::setContentSize(size);
    _picture->setContentSize(size);
    _picture->setPosition(size.center());
    // A button of 200 by 60 gives its title a box of 176 by 60.
    _title->fitInto({size.width * TitleShare, size.height});
    _title->setPosition(size.center() + _titleOffset);
}

void Button::onStateChanged() {
    for (Node* part : std::initializer_list<Node*>{_picture, _title}) {
        // A zoom still running would fight the new one over the scale. This also ends actions that
        // others started on the picture or title.
        part->stopAllActions();
        part->runAction(act::scaleTo(ZoomTime, isPressed() ? 1 + _pressZoom : 1));
    }
}

} // namespace engine
