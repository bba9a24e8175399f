/*
 * Digs holes in copies of a complete grid until one try has a single answer, then drops each given
 * that the puzzle can do without. When a search finds a rival answer, learnFrom files the cells
 * where it differs, and isNeeded consults these sets before it searches again. They hold for the
 * current answer alone, so changeAnswer clears them.
 */
#include "Generator/Search/MinimalPuzzles.h"

#include "Generator/Search/Sudoku.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tilvaro {

namespace {

constexpr int PuzzlesPerAnswer = 500;

/// A larger set nearly always holds several givens, and then shows nothing.
constexpr int LargestUsefulSet = 16;

} // namespace

GeneratedPuzzle MinimalPuzzles::next() {
    // The count starts at 0, so the first call makes an answer. changeAnswer sets 499 because this
    // call uses the answer too, which gives 500 puzzles for each.
    if (_puzzlesLeft-- == 0)
        changeAnswer();

    Cells puzzle;
    do {
        puzzle = _answer;
        digRandom(puzzle, _randomHoles);
    } while (_bands.count(puzzle) != 1);

    CellSet givens;
    for (const Cell cell : AllCells)
        if (puzzle[cell.bufferIndex()] != 0)
            givens.insert(cell);

    // One pass is enough, since a given that is needed stays needed when others go.
    for (const Cell cell : AllCellsByRow) {
        if (givens.contains(cell) && !isNeeded(puzzle, cell, givens.without(cell))) {
            givens.erase(cell);
            puzzle[cell.bufferIndex()] = 0;
        }
    }
    return {std::move(puzzle), _answer};
}

void MinimalPuzzles::changeAnswer() {
    _answer = toCells(Sudoku::generateCompleteSudoku());
    _puzzlesLeft = PuzzlesPerAnswer - 1;
    for (const Cell cell : AllCells)
        at(_unavoidable, cell).clear();
}

bool MinimalPuzzles::isNeeded(Cells& puzzle, Cell cell, CellSet otherGivens) {
    // With no other given in the set, the rival's digits fit there as well as the answer's, so
    // emptying this cell would allow both.
    if (std::ranges::any_of(at(_unavoidable, cell), [&](CellSet set) { return !set.intersects(otherGivens); }))
        return true;

    const int index = cell.bufferIndex();
    const int digit = std::exchange(puzzle[index], 0);
    const int rivals = _bands.count(puzzle, {.solutions = 1, .preferred = _answer, .banned = Placement{index, digit}});
    puzzle[index] = digit;
    if (rivals > 0)
        learnFrom(_bands.solution());
    return rivals > 0;
}

void MinimalPuzzles::learnFrom(CellView rival) {
    if (std::inner_product(rival.begin(), rival.end(), _answer.begin(), 0, std::plus(), std::not_equal_to()) >
        LargestUsefulSet)
        return;
    CellSet differences;
    for (const Cell cell : AllCells)
        if (rival[cell.bufferIndex()] != _answer[cell.bufferIndex()])
            differences.insert(cell);
    for (const Cell cell : differences)
        at(_unavoidable, cell).push_back(differences);
}

} // namespace tilvaro
