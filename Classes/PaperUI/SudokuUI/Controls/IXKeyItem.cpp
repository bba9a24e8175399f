/*
 * Keeps a key's two pictures and its lettering in step with its position and pressed state. The
 * pictures start as children of the key and may later move to layers shared with other keys;
 * placeFaces then works in the parent's coordinates. Derived keys call addFaces and setLettering,
 * and draw the digit and count themselves.
 */
#include "PaperUI/SudokuUI/Controls/IXKeyItem.h"

#include "Engine/Rendering/Sprite.h"

namespace tilvaro {

using namespace engine;

IXKeyItem::IXKeyItem(Size size) {
    setContentSize(size);
    HoldableKey::setKeyEnable(true);
}

Node* IXKeyItem::getFace() const {
    return _face;
}

Node* IXKeyItem::getPressedFace() const {
    return _pressedFace;
}

void IXKeyItem::addFaces(const std::string& picture, const std::string& pressedPicture, Vec2 pressedOffset,
                         std::optional<Color> pressedTint) {
    _face = add<Sprite>(picture);
    _pressedFace = add<Sprite>(pressedPicture);
    _pressedOffset = pressedOffset;
    if (pressedTint)
        _pressedFace->setColor(*pressedTint);
    _pressedFace->setVisible(false);
    placeFaces();
}

void IXKeyItem::moveFacesBeside(FaceLayers& layers) {
    if (!_face || !getParent())
        return;
    for (Sprite* face : {_face, _pressedFace}) {
        // Keys with the same parent and texture find the same layer in the map; the first to ask
        // creates it.
        Node*& layer = layers[{getParent(), face->getTexture()}];
        if (!layer) {
            layer = make<Node>();
            getParent()->addChild(layer, -1);
        }
        // Keeps the sprite alive between leaving its old parent and joining the layer.
        const Retained<Sprite> keep(face);
        face->removeFromParent();
        layer->addChild(face);
    }
    _facesBeside = true;
    placeFaces();
}

void IXKeyItem::setPosition(Vec2 position) {
    HoldableKey::setPosition(position);
    placeFaces();
}

void IXKeyItem::placeFaces() {
    if (!_face)
        return;
    // Once beside the key, a picture no longer moves with it and needs the key's position added.
    // For a 116 by 124 key at (200, 100) the face goes to (258, 162) instead of (58, 62).
    const Vec2 origin = _facesBeside ? getPosition() : Vec2{};
    _face->setPosition(origin + getContentSize().center());
    _pressedFace->setPosition(origin + getContentSize().center() + _pressedOffset);
}

void IXKeyItem::setLettering(Node& digit, Node* count, float digitDrop, float countDrop) {
    _digitNode = &digit;
    _digitHome = digit.getPosition();
    _digitDrop = digitDrop;
    _countNode = count;
    if (count) {
        _countHome = count->getPosition();
        _countDrop = countDrop;
        count->setVisible(false);
    }
}

void IXKeyItem::setKey(int key) {
    HoldableKey::setKey(key);
    showDigit(key);
}

void IXKeyItem::drawCount(int count) {
    if (!_countNode)
        return;
    // The sign carries the state: 3 shows "3", -2 shows "2" as too many, and 0 hides the count.
    _countNode->setVisible(count != 0);
    showCount(std::abs(count), count < 0);
}

void IXKeyItem::updatePressed() {
    const bool pressed = isPressed();
    if (_face) {
        _face->setVisible(!pressed);
        _pressedFace->setVisible(pressed);
    }
    // Offsets start from the stored home, so repeated calls don't add up.
    if (_digitNode)
        _digitNode->setPosition(_digitHome - Vec2{0, pressed ? _digitDrop : 0});
    if (_countNode)
        _countNode->setPosition(_countHome - Vec2{0, pressed ? _countDrop : 0});
}

} // namespace tilvaro
