/*
 * Gives the modern keys their text labels. A constructor picks the key's size, its face if it has
 * one, and the places of the labels, and addLabels hands both labels to KeyModern. From then on
 * KeyModern decides when a digit or count is shown, and calls back here for the text and colour.
 */
#include "ModernUI/SudokuUI/Controls/KeyItemModern.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/KeyCode.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float CountFontSize = 24;
constexpr Color ShadowColor{0, 0, 0, 32};
constexpr Vec2 ShadowOffset{0, -3};

/// Makes a digit of that size look centred on its position.
Vec2 digitLift(float fontSize) {
    return {0, fontSize * ConfigStringMgr::getNumberFontFixY()};
}

} // namespace

void LabelKeyModern::addLabels(float fontSize, Color color, Vec2 digitPosition, Vec2 countPosition) {
    _digit = add<Label>("", ConfigStringMgr::getDefaultFontName(), fontSize);
    _digit->setTextColor(color);
    _digit->setShadow(ShadowColor, ShadowOffset);
    _digit->setPosition(digitPosition + digitLift(fontSize));

    _count = add<Label>("", ConfigStringMgr::getDefaultFontName(), CountFontSize);
    _count->setPosition(countPosition + digitLift(fontSize));
    // Kept because showCount overwrites the label's colour with the error colour and needs the
    // normal one to return to.
    _countColor = color;
    // Comes after the positioning, because setLettering records where the digit rests and hides
    // the count.
    setLettering(*_digit, *_count);
}

void LabelKeyModern::showDigit(int digit) {
    _digit->setText(std::to_string(digit));
}

void LabelKeyModern::showCount(int count, bool tooMany) {
    _count->setText(std::to_string(count));
    _count->setTextColor(tooMany ? ColorMgrModern::Error : _countColor);
}

KeyItemModern::KeyItemModern() : LabelKeyModern(WideSize) {
    constexpr float FontSize = 64;
    addWideFace();
    // In a key of 150 by 128 the digit sits at (75, 64) and the count to its upper right at (105,
    // 93.44), both before the lift.
    addLabels(FontSize, ColorMgrModern::KeyLabel, WideSize.center(), WideSize.at({0.7, 0.73}));
}

KeyItem2Modern::KeyItem2Modern() : LabelKeyModern(NarrowSize) {
    constexpr float FontSize = 54;
    addLabels(FontSize, ColorMgrModern::NumberKey, NarrowSize.at({0.5, 0.54}), NarrowSize.at({0.7, 0.76}));
    // Undoes the enabling done by the constructor of KeyModern.
    HoldableKey::setKeyEnable(false);
}

void KeyItem2Modern::setAsNoteKey() {
    _count->setVisible(false);
    _digit->setTextColor(ColorMgrModern::NoteKey);
}

void KeyItem2Modern::onLongPress() {
    const int digit = KeyCode::digitOf(getKey());
    // A code equal to its own digit has no panel added to it and selects a number; any other code
    // selects a note. Both callbacks get the bare digit.
    notify(getKey() == digit ? _selectNumberCallback : _selectNoteCallback, digit);
}

KeyItem3Modern::KeyItem3Modern() : LabelKeyModern(NarrowSize) {
    constexpr float FontSize = 52;
    const Node& face = addNarrowFace();
    // Both places are shares of the face and not of the key, so the lettering stays on the picture
    // whatever its size.
    addLabels(FontSize, ColorMgrModern::KeyLabel, pointOn(face, {0.5, 0.61}), pointOn(face, {0.5, 0.23}));
}

} // namespace tilvaro
