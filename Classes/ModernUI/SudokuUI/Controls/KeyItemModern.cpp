#include "ModernUI/SudokuUI/Controls/KeyItemModern.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/KeyCode.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float CountFontSize = 24;
constexpr Color ShadowColor{0, 0, 0, 32};
constexpr Vec2 ShadowOffset{0, -3};
constexpr int Dimmed = 128;

constexpr Vec2 ShakeSwing{4, 0};
constexpr float ShakePause = 0.05F;
constexpr int ShakeCount = 3;

/// Makes a digit of that size look centred on its position.
Vec2 digitLift(float fontSize) {
    return {0, fontSize * ConfigStringMgr::getNumberFontFixY()};
}

} // namespace

void DigitKeyModern::addLettering(const Lettering& lettering) {
    _lettering = lettering;
    _digit = add<Label>("", ConfigStringMgr::getDefaultFontName(), lettering.fontSize);
    _digit->setTextColor(lettering.color);
    _digit->setShadow(ShadowColor, ShadowOffset);
    _digit->setPosition(lettering.digitPosition);

    _count = add<Label>("", ConfigStringMgr::getDefaultFontName(), CountFontSize);
    _count->setPosition(lettering.countPosition);
    _count->setVisible(false);
}

void DigitKeyModern::setKey(int key) {
    HoldableKey::setKey(key);
    const bool erases = key == KeyCode::Erase;
    _digit->setText(std::to_string(key));
    _digit->setVisible(!erases);
    if (erases && !_eraseIcon) {
        _eraseIcon = add<Sprite>("btn-erase.png");
        _eraseIcon->setColor(ColorMgrModern::KeyLabel);
        _eraseIcon->setPosition(getContentSize().center());
    }
}

void DigitKeyModern::setNumberCount(int count) {
    if (std::exchange(_shownCount, count) == count)
        return;
    _count->setVisible(count != 0);
    _count->setText(std::to_string(std::abs(count)));
    _count->setTextColor(count < 0 ? ColorMgrModern::Error : _lettering.color);
}

void DigitKeyModern::shakeItem() {
    const Vec2 rest = _lettering.digitPosition;
    const Action toAndFro = act::sequence(
        {act::place(rest + ShakeSwing), act::delay(ShakePause), act::place(rest - ShakeSwing), act::delay(ShakePause)});
    _digit->stopAllActions();
    _digit->runAction(act::sequence({act::repeat(toAndFro, ShakeCount), act::place(rest)}));
}

void DigitKeyModern::updateOpacity() {
    const int atRest = getKeyboardMode() == KEYBOARD_MODE::Input ? 255 : Dimmed;
    const int symbol = isPressed() ? atRest * Dimmed / 255 : atRest;
    _count->setOpacity(atRest);
    _digit->setOpacity(symbol);
    if (_eraseIcon)
        _eraseIcon->setOpacity(symbol);
}

KeyItemModern::KeyItemModern() : DigitKeyModern(KeySize) {
    constexpr Size FaceSize{96, 96};
    constexpr float FontSize = 64;

    auto* face = add<NineSlice>("keyitem-base.png");
    face->setContentSize(FaceSize);
    face->setPosition(KeySize.center());
    addLettering({FontSize, ColorMgrModern::KeyLabel, KeySize.center() + digitLift(FontSize),
                  KeySize.at({0.7, 0.73}) + digitLift(FontSize)});
    HoldableKey::setKeyEnable(true);
}

KeyItem2Modern::KeyItem2Modern() : DigitKeyModern(KeySize) {
    constexpr float FontSize = 54;

    addLettering({FontSize, ColorMgrModern::NumberKey, KeySize.at({0.5, 0.54}) + digitLift(FontSize),
                  KeySize.at({0.7, 0.75}) + digitLift(CountFontSize)});
}

void KeyItem2Modern::setAsNoteKey() {
    _count->setVisible(false);
    _digit->setTextColor(ColorMgrModern::NoteKey);
}

void KeyItem2Modern::onLongPress() {
    const int digit = KeyCode::digitOf(getKey());
    notify(getKey() == digit ? _selectNumberCallback : _selectNoteCallback, digit);
}

KeyItem3Modern::KeyItem3Modern() : DigitKeyModern(KeySize) {
    constexpr float FontSize = 52;

    auto* face = add<NineSlice>("keyitem-base-2.png");
    const float faceHeight = face->getContentSize().height;
    const auto onFace = [faceHeight](float share) {
        return Vec2{KeySize.width / 2, KeySize.height - faceHeight * (1 - share)};
    };
    face->setPosition(onFace(0.5F));
    addLettering(
        {FontSize, ColorMgrModern::KeyLabel, onFace(0.61F) + digitLift(FontSize), onFace(0.23F) + digitLift(FontSize)});
    HoldableKey::setKeyEnable(true);
}

} // namespace tilvaro
