/*
 * Converts between the cells and grids of candidates. One path takes the numbers alone and lets
 * the solver work out what they leave; the other takes the player's notes, and the two are merged
 * or written back into the cells as notes. An exercise answers with its own starting grid instead,
 * and its notes are not struck.
 */
#include "Solver/SudokuSolver.h"
#include "SudokuUI/ISudokuLayer.h"

namespace tilvaro {

Grid ISudokuLayer::getNumberGrid() const {
    // A cell that is not there stays 0, the same value as a cell without a number.
    Grid grid{};
    for (const Cell cell : AllCells)
        if (const ISudokuItem* item = getSudokuItem(cell))
            at(grid, cell) = item->getNumber();
    return grid;
}

CandidateGrid ISudokuLayer::getCurCandidates(bool& complete) const {
    if (!_exercise)
        return playerCandidates(complete);
    complete = true;
    return _exercise->before();
}

CandidateGrid ISudokuLayer::playerCandidates(bool& complete) const {
    complete = true;
    CandidateGrid candidates{};
    for (const Cell cell : AllCells) {
        const ISudokuItem* item = getSudokuItem(cell);
        if (!item)
            continue;
        const DigitSet digits = item->getNumbers();
        // `getNumbers` also holds a cell's number, so it is empty just where there is neither a
        // number nor a note.
        complete = complete && !digits.empty();
        at(candidates, cell) = item->getNumber() != 0 ? solvedCell(item->getNumber())
                                                      : openCell(digits.empty() ? DigitSet::all() : digits);
    }
    return candidates;
}

CandidateGrid ISudokuLayer::getAndFillAllCandidates() const {
    return SudokuSolver::getAllCandidates(getNumberGrid());
}

CandidateGrid ISudokuLayer::getAndFillEmptyUnitCandidates() const {
    bool complete = false;
    CandidateGrid candidates = playerCandidates(complete);
    const CandidateGrid computed = getAndFillAllCandidates();
    for (const Cell cell : AllCells)
        if (candidatesOf(at(candidates, cell)) == DigitSet::all())
            at(candidates, cell) = at(computed, cell);
    return candidates;
}

void ISudokuLayer::fillNotes(bool keepPresentNotes) {
    // Computed once, before the loop, since writing notes changes none of the numbers that it
    // rests on.
    const CandidateGrid computed = getAndFillAllCandidates();
    for (const Cell cell : AllCells) {
        ISudokuItem* item = getSudokuItem(cell);
        const DigitSet candidates = candidatesOf(at(computed, cell));
        // Given and hinted cells are left alone, and so is a cell with no candidates. With
        // `keepPresentNotes`, a cell that holds any digit is skipped too.
        if (item && item->getSudokuItemType() == SudokuItemType::Player && !candidates.empty() &&
            (!keepPresentNotes || item->getNumbers().empty()))
            item->setCellState(CellState::notes(candidates));
    }
}

void ISudokuLayer::showNote(bool /*show*/) {
    fillNotes(true);
}

void ISudokuLayer::autoHandleCandidates() {
    if (_autoHandleCandidates)
        fillNotes(false);
}

void ISudokuLayer::eraseRelativeCandidates(Cell cell, int digit) {
    if (!_autoRemoveCandidates || _exercise)
        return;
    std::vector<Cell> struck;
    for (const Cell related : _rules.relatedCells(cell))
        if (ISudokuItem* item = getSudokuItem(related); item && item->isNoteShow(digit)) {
            item->setNoteShow(digit, false, ColorId::Input);
            item->setNoteBaseShow(digit, 0, true, ColorId::Error);
            struck.push_back(related);
        }
    // The look is told once for the whole strike, and not at all when no related cell showed the
    // digit.
    if (!struck.empty())
        showStruckNotes(struck, digit);
}

} // namespace tilvaro
