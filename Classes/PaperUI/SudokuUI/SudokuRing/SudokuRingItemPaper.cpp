#include "PaperUI/SudokuUI/SudokuRing/SudokuRingItemPaper.h"

#include "Engine/Text/Label.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "PaperUI/SudokuUI/PaperDigits.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float NumberSize = 28;
constexpr float NoteSize = 13;
constexpr float MarkerScale = 0.7F;
constexpr Color PickedNoteMarker{75, 100, 153};
/// Notes 1 to 3 stand on the inner side of the ring, and the outer rows keep a point further from its edges.
constexpr RingItem<PaperCellBase>::RowShifts NoteRowShifts{0, -1, -2};

} // namespace

SudokuRingItemPaper::SudokuRingItemPaper() : RingItem(PaperRing, NoteRowShifts) {
    setContentSize({});
    setTouchRect({});
    auto* marker = add<Sprite>("candidates-base.png");
    marker->setScale(MarkerScale);
    marker->setColor(PickedNoteMarker);
    setNoteMarker(*marker);
    auto* label = add<Label>("", FontMgrPaper::NumberFont, NumberSize);
    label->setPosition(PaperDigits::lift(FontMgrPaper::NumberFont, NumberSize));
    setNumberLabel(*label);
}

Label* SudokuRingItemPaper::createNote(int digit) {
    auto* note = add<Label>(std::to_string(digit), FontMgrPaper::NoteFont, NoteSize);
    // The note is turned to face outwards, and so is its lift.
    const float bearing = noteBearing(digit - 1);
    const float lift = PaperDigits::lift(FontMgrPaper::NoteFont, NoteSize).y;
    const float turn = toRadians(bearing);
    note->setPosition(getMultiNumberPos(digit - 1) + Vec2{std::sin(turn), std::cos(turn)} * lift);
    note->setRotation(bearing);
    return note;
}

void SudokuRingItemPaper::refresh() {
    const bool shown = isInputShown();
    number().setText(shown && getNumber() != 0 ? std::to_string(getNumber()) : "");
    number().setTextColor(colorOf(getNumColor()));
    refreshNotes(shown);
}

} // namespace tilvaro
