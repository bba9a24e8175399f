/*
 * Holds what the modern keys share: faces, the erase icon, the shake and the opacity. A derived
 * constructor must call setLettering before the key is given a code, a count or a state, since
 * those paths use the two nodes without a check. Digits and counts are drawn through the virtual
 * showDigit and showCount.
 */
#include "ModernUI/SudokuUI/Controls/KeyModern.h"

#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Rendering/Sprite.h"
#include "SudokuUI/KeyCode.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {
constexpr Size WideFaceSize{96, 96};
constexpr int Dimmed = 128;
} // namespace

KeyModern::KeyModern(Size size) {
    setContentSize(size);
    HoldableKey::setKeyEnable(true);
}

// The face of 96 by 96 leaves 27 units free at each side of the key and 16 above and below, which
// still belong to the key.
Node& KeyModern::addWideFace() {
    auto* face = add<NineSlice>("keyitem-base.png");
    face->setContentSize(WideFaceSize);
    face->setPosition(WideSize.center());
    return *face;
}

Node& KeyModern::addNarrowFace() {
    auto* face = add<Sprite>("keyitem-base-2.png");
    face->setAnchor(anchor::Top);
    face->setPosition(NarrowSize.at(anchor::Top));
    return *face;
}

Vec2 KeyModern::pointOn(const Node& face, Vec2 share) {
    const Rect box = face.getBoundingBox();
    return box.origin + box.size.at(share);
}

void KeyModern::setLettering(Node& digit, Node& count) {
    _digitNode = &digit;
    // The digit's place at this moment becomes its home for shaking. Whoever moves the digit later
    // must call this again.
    _digitHome = digit.getPosition();
    _countNode = &count;
    count.setVisible(false);
}

void KeyModern::setKey(int key) {
    HoldableKey::setKey(key);
    const bool erases = key == KeyCode::Erase;
    showDigit(key);
    _digitNode->setVisible(!erases);
    if (erases && !_eraseIcon) {
        _eraseIcon = add<Sprite>("btn-erase.png");
        _eraseIcon->setColor(ColorMgrModern::KeyLabel);
        _eraseIcon->setPosition(getContentSize().center());
    }
}

void KeyModern::drawCount(int count) {
    _countNode->setVisible(count != 0);
    // The sign carries the warning: -2 is drawn as 2 with tooMany set, and 0 hides the count.
    showCount(std::abs(count), count < 0);
}

void KeyModern::shakeItem() {
    shake(*_digitNode, _digitHome);
}

void KeyModern::updateOpacity() {
    const int atRest = getKeyboardMode() == KEYBOARD_MODE::Input ? 255 : Dimmed;
    // Pressing and dimming multiply: a pressed key has opacity 128 in input mode and 64 otherwise.
    // The count ignores the press.
    const int symbol = isPressed() ? atRest * Dimmed / 255 : atRest;
    _countNode->setOpacity(atRest);
    _digitNode->setOpacity(symbol);
    if (_eraseIcon)
        _eraseIcon->setOpacity(symbol);
}

} // namespace tilvaro
