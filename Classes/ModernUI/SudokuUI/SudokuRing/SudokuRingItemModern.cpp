/*
 * Builds a ring cell out of labels and one marker sprite. The constructor makes the marker and the
 * number, createNote makes a single note, and refresh brings the texts and colours in line with
 * the cell's state.
 */
#include "ModernUI/SudokuUI/SudokuRing/SudokuRingItemModern.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Text/Label.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float NumberSize = 28;
constexpr float NoteSize = 12;
constexpr float MarkerScale = 0.7F;
/// The inner and the outer row of notes keep a point further from the ring's edges.
constexpr RingItem<ISudokuItemModern>::RowShifts NoteRowShifts{1, 0, -1};

} // namespace

Label* addDigitLabel(Node& parent, float fontSize, Vec2 position) {
    auto* label = parent.add<Label>("", ConfigStringMgr::getDefaultFontName(), fontSize);
    // The vertical correction is a share of the font size, so one configured value serves 28-point
    // numbers and 12-point notes alike.
    label->setPosition(position + Vec2{0, fontSize * ConfigStringMgr::getNumberFontFixY()});
    return label;
}

SudokuRingItemModern::SudokuRingItemModern() : RingItem(ModernRing, NoteRowShifts) {
    setContentSize({});
    setTouchRect({});
    auto* marker = add<Sprite>("candidates-base.png");
    marker->setScale(MarkerScale);
    marker->setColor(ColorMgrModern::Input);
    setNoteMarker(*marker);
    setNumberLabel(*addDigitLabel(*this, NumberSize, {}));
}

Label* SudokuRingItemModern::createNote(int digit) {
    // Digits start at 1 but positions and bearings at 0, so digit 5 uses index 4.
    Label* note = addDigitLabel(*this, NoteSize, getMultiNumberPos(digit - 1));
    note->setText(std::to_string(digit));
    note->setRotation(noteBearing(digit - 1));
    return note;
}

void SudokuRingItemModern::refresh() {
    const bool shown = isInputShown();
    // Zero means no number and gives an empty text, as does hidden input.
    number().setText(shown && getNumber() != 0 ? std::to_string(getNumber()) : "");
    number().setColor(colorOf(getNumColor()));
    refreshNotes(shown);
}

} // namespace tilvaro
