/*
 * Writes a classic ring cell's number and notes as labels on two layers, so that input can be
 * hidden without changing the texts. A refresh rewrites the number from the cell's state, then
 * leaves the notes to the shared ring cell.
 */
#include "ClassicUI/SudokuUI/SudokuRing/SudokuRingItem.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Text/Label.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float NumberFontSize = 26;
constexpr float NoteFontSize = 11;
/// The inner and the outer row of notes keep a point further from the ring's edges.
constexpr RingItem<ClassicRingCellBase>::RowShifts NoteRowShifts{1, 0, -1};

} // namespace

SudokuRingItem::SudokuRingItem()
    : RingItem(ClassicRing, NoteRowShifts), _numberLayer(add<Node>()), _noteLayer(add<Node>()) {
    setNumberLabel(*classic::addLabel(*_numberLayer, "", NumberFontSize, colorOf(getNumColor()), {}));
}

void SudokuRingItem::showInput(bool show) {
    if (getSudokuItemType() == SudokuItemType::Given)
        return;
    _numberLayer->setVisible(show);
    _noteLayer->setVisible(show);
}

Label* SudokuRingItem::createNote(int digit) {
    // Digits count from 1 and places from 0: digit 5 takes place 4 and is turned to that place's
    // bearing.
    Label* note = classic::addLabel(*_noteLayer, std::to_string(digit), NoteFontSize, classic::accentColor(),
                                    getMultiNumberPos(digit - 1));
    note->setRotation(noteBearing(digit - 1));
    return note;
}

void SudokuRingItem::refresh() {
    const bool inNumberMode = getSudokuItemMode() == SudokuItemMode::Number;
    // A cell in note mode, or with number 0, gets an empty text.
    number().setText(inNumberMode && getNumber() != 0 ? std::to_string(getNumber()) : "");
    number().setTextColor(colorOf(getNumColor()));
    refreshNotes(true);
}

} // namespace tilvaro
