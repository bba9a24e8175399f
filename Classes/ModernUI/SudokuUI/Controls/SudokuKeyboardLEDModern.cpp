/*
 * Provides the keypad variant whose keys show LED figures instead of text. SudokuKeyboardModern
 * does all the arranging and calls makeFigureKey for each key; the keys place two LEDNumberItem
 * nodes and leave their visibility, opacity and shaking to KeyModern.
 */
#include "ModernUI/SudokuUI/Controls/SudokuKeyboardLEDModern.h"

#include "Core/Looks/ColorMgrModern.h"
#include "SudokuUI/KeyCode.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float DigitScale = 0.8F;
constexpr int HighestFigure = 9;

// Number and note keys are of one class here; a note key is a number key stripped by setAsNoteKey.
IKeyItem* makeFigureKey(int panel) {
    if (panel == KeyCode::Single)
        return make<KeyItemLEDModern>();
    auto* key = make<KeyItemLED2Modern>();
    if (panel == KeyCode::Note)
        key->setAsNoteKey();
    return key;
}

} // namespace

void FigureKeyModern::addFigures(Vec2 digitPosition, Vec2 countPosition, float countScale) {
    _digit = add<LEDNumberItem>();
    _digit->setColor(ColorMgrModern::KeyLabel);
    _digit->setScale(DigitScale);
    _digit->setPosition(digitPosition);

    _count = add<LEDNumberItem>();
    _count->setScale(countScale);
    _count->setPosition(countPosition);
    setLettering(*_digit, *_count);
}

void FigureKeyModern::showDigit(int digit) {
    _digit->setNumber(digit);
}

void FigureKeyModern::showCount(int count, bool tooMany) {
    _count->setNumber(std::min(count, HighestFigure));
    _count->setColor(tooMany ? ColorMgrModern::Error : ColorMgrModern::KeyLabel);
}

KeyItemLEDModern::KeyItemLEDModern() : FigureKeyModern(WideSize) {
    constexpr float CountScale = 0.3F;
    const Node& face = addWideFace();
    addFigures(WideSize.center(), pointOn(face, {0.85, 0.8}), CountScale);
}

// The face is made in the initializer list, when the base is ready, and so is added before the
// figures. It is kept because setAsNoteKey hides it.
KeyItemLED2Modern::KeyItemLED2Modern() : FigureKeyModern(NarrowSize), _face(&addNarrowFace()) {
    constexpr float CountScale = 0.25F;
    addFigures(pointOn(*_face, {0.5, 0.6}), pointOn(*_face, {0.5, 0.18}), CountScale);
}

void KeyItemLED2Modern::setAsNoteKey() {
    _face->setVisible(false);
    _digit->setLEDColor(ColorMgrModern::NoteKey);
    _digit->setPosition(NarrowSize.at({0.5, 0.54}));
    // The digit has just moved to the place of a bare digit, so its home must be recorded again;
    // otherwise a shake would use the old one.
    setLettering(*_digit, *_count);
}

// The base constructor makes the keys, at a time when an override in this class could not be
// reached, so the maker goes in as a plain function.
SudokuKeyboardLEDModern::SudokuKeyboardLEDModern() : SudokuKeyboardModern(makeFigureKey) {}

} // namespace tilvaro
