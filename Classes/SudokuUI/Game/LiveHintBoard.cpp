/*
 * Carries out what the hint code asks of a board on the live game. Requests about one cell go to
 * its item, those about the whole board to the layer, and the question about notes and the digit
 * counts to the game. It keeps no copy of the cells, so a change is seen by the next read.
 */
#include "SudokuUI/Game/LiveHintBoard.h"

#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"

namespace tilvaro {

// The cell must lie on the board: the layer's pointer is dereferenced unchecked, and it is null
// for a cell off the board.
ISudokuItem& LiveHintBoard::item(Cell cell) const {
    return *_board.getSudokuItem(cell);
}

CellState LiveHintBoard::cellState(Cell cell) const {
    return item(cell).getCellState();
}

int LiveHintBoard::answer(Cell cell) const {
    return _board.getAnswer(cell);
}

CandidateGrid LiveHintBoard::candidates() const {
    // The layer requires this output argument, but its value is not passed on.
    bool complete = false;
    return _board.getCurCandidates(complete);
}

GameRecord LiveHintBoard::toRecord() const {
    return _board.getSudokuData();
}

void LiveHintBoard::saveSudokuFrameState() {
    _board.saveSudokuFrameState();
}

void LiveHintBoard::setNumber(Cell cell, int digit, CellOwner owner) {
    // Digit 0 stands for no number, so only a real digit is zoomed in.
    item(cell).setCellState(CellState::number(digit, owner),
                            digit == 0 ? NumberAnimation::None : NumberAnimation::Zoom);
}

void LiveHintBoard::setNotes(Cell cell, DigitSet notes) {
    // The cell is switched to notes before it receives them.
    item(cell).setSudokuItemMode(SudokuItemMode::Notes);
    item(cell).setNumbers(notes);
}

void LiveHintBoard::eraseRelativeCandidates(Cell cell, int digit) {
    _board.eraseRelativeCandidates(cell, digit);
}

void LiveHintBoard::askToOverwriteNotes(std::function<void(bool)> reply) {
    // The reply is wrapped by the game's guard, like the reply to the restart question.
    _game.askToOverwriteNotes(_game.guard(std::move(reply)));
}

void LiveHintBoard::cancelSelect() {
    _board.cancelSelect();
}

void LiveHintBoard::highlight(Cell cell) {
    item(cell).highLightItem(true);
}

void LiveHintBoard::setNoteColor(Cell cell, int digit, ColorId color) {
    item(cell).setNoteColor(digit, color);
}

void LiveHintBoard::showNoteBase(Cell cell, int digit, int kind, ColorId color) {
    item(cell).setNoteBaseShow(digit, kind, true, color);
}

void LiveHintBoard::checkError() {
    _board.checkError();
}

void LiveHintBoard::markError(Cell cell) {
    item(cell).setSingleNumError();
}

void LiveHintBoard::checkSudokuCompleted() {
    _board.checkSudokuCompleted();
}

void LiveHintBoard::showNumberCount() {
    _game.showNumberCount();
}

} // namespace tilvaro
