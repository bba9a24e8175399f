/*
 * Makes and solves grids in which one cell of each row, column and box is masked out and stays 0.
 * Filling skips the masked cells, the search clears them in the puzzle, and the cover gets special
 * rows that absorb the digit each unit lacks. The difficulty methods differ in how many holes are
 * dug at random and how many thinning may add.
 */
#include "Generator/Variants/Sudoku8.h"

#include "Core/Grid/Unit.h"
#include "Generator/Search/Digging.h"

#include <algorithm>
#include <iostream>

namespace tilvaro {

namespace {

constexpr int EasyHoles = 24;
constexpr int MediumHoles = 32;
constexpr int HardHoles = 30;
constexpr int HardFurtherHoles = 10;
constexpr int ExpertHoles = 34;

/// The tag of the rows that stand in for a masked cell.
constexpr int NoDigit = -1;

/// The first line in `order` of the three from `first` on that is still free, which is then no longer.
int takeLine(int first, std::span<const int> order, PositionSet& used) {
    const int line = first + *std::ranges::find_if(order, [&](int offset) { return !used.contains(first + offset); });
    used.insert(line);
    return line;
}

Cells randomMask() {
    Cells mask(CellCount);
    PositionSet columns;
    PositionSet rows;
    for (int box = 0; box < GridSize; ++box) {
        const std::vector<int> order = randomOrder(BoxSize);
        const Cell corner = Cell::inBox(box, 0);
        mask[Cell{takeLine(corner.x, order, columns), takeLine(corner.y, order, rows)}.bufferIndex()] = 1;
    }
    return mask;
}

Cells fixedMask() {
    // The first coordinates run from 0 to 8, the second ones are all different too, and each box
    // gets one cell. A change must keep all three properties, as the cover rows depend on them.
    Cells mask(CellCount);
    for (const Cell cell : {Cell{0, 8}, {1, 5}, {2, 2}, {3, 7}, {4, 4}, {5, 1}, {6, 6}, {7, 3}, {8, 0}})
        mask[cell.bufferIndex()] = 1;
    return mask;
}

Cells withMaskedCells(CellView puzzle, CellView mask, int value) {
    Cells cells(CellCount);
    std::ranges::transform(puzzle, mask, cells.begin(),
                           [value](int digit, int masked) { return masked ? value : digit; });
    return cells;
}

} // namespace

namespace Sudoku8 {

DLX::DLX(const StopFlag& stop) : DLX(randomMask(), stop) {}

DLX::DLX(Cells mask, const StopFlag& stop) : ClueCover(stop), _mask(std::move(mask)) {}

void DLX::generateMask() {
    _mask = randomMask();
}

std::vector<DLX::NumGroup> DLX::generateNumGroups() {
    std::vector<NumGroup> groups;
    for (const int inRow : DigitSet::all())
        for (const int inColumn : DigitSet::all())
            for (const int inBox : DigitSet::all())
                groups.push_back({inRow, inColumn, inBox});
    return groups;
}

bool DLX::checkSudoku(CellView grid, int cell, int digit) {
    return grid[cell] != digit && std::ranges::none_of(peersOf(Cell::fromBufferIndex(cell)),
                                                       [&](Cell peer) { return grid[peer.bufferIndex()] == digit; });
}

bool DLX::dfsForGenerate(Cells& grid, int from) const {
    while (from < CellCount && (_mask[from] != 0 || grid[from] != 0))
        ++from;
    if (from == CellCount)
        return true;
    for (const int digit : randomDigits()) {
        if (!checkSudoku(grid, from, digit))
            continue;
        grid[from] = digit;
        if (dfsForGenerate(grid, from + 1))
            return true;
        // The cell must be empty again, or the next attempt from an earlier cell would skip it as
        // filled.
        grid[from] = 0;
    }
    return false;
}

std::optional<Cells> DLX::generateCompleteSudoku() {
    Cells grid(CellCount);
    return !isStopped() && dfsForGenerate(grid, 0) ? std::optional(grid) : std::nullopt;
}

std::optional<GeneratedPuzzle> DLX::digAndThin(int holes, int furtherHoles) {
    std::optional<GeneratedPuzzle> made = digUntilUnique(holes);
    if (made)
        thin(made->puzzle, randomOrder(CellCount), {.holes = furtherHoles});
    return finish(std::move(made));
}

std::optional<GeneratedPuzzle> DLX::generateSudokuEasy() {
    return finish(digUntilUnique(EasyHoles));
}

std::optional<GeneratedPuzzle> DLX::generateSudokuMedium() {
    return finish(digUntilUnique(MediumHoles));
}

std::optional<GeneratedPuzzle> DLX::generateSudokuHard() {
    // Digs 30 holes at random and lets thinning add at most 10, so 40 at the most.
    return digAndThin(HardHoles, HardFurtherHoles);
}

std::optional<GeneratedPuzzle> DLX::generateSudokuExpert() {
    return digAndThin(ExpertHoles, CellCount);
}

std::optional<GeneratedPuzzle> DLX::generateIncompleteSudoku(int holes) {
    // A request for 33 holes is dug as it stands; from 34 on, 32 are dug at random and thinning
    // continues from there.
    return digThenThin(holes, holes < ExpertHoles ? holes : MediumHoles);
}

SudokuAnswer DLX::getSudokuAnswer(CellView puzzle, AnswerSearch kind) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): only the grandparent's search applies the mask.
    return kind == AnswerSearch::First ? GridCover::getSudokuAnswer(puzzle, kind) : ClueCover::getSudokuAnswer(puzzle);
}

void DLX::pinrtSudokuElemCount(CellView grid) {
    std::cout << "Sudoku elem count:" << getSudokuElemCount(grid) << '\n';
}

GridCover::Found DLX::search(CellView puzzle, const Query& query) {
    // The base search sees 0 at masked cells, so a digit that a puzzle carries there has no
    // effect.
    return ClueCover::search(withMaskedCells(puzzle, _mask, 0), query);
}

void DLX::addOpenCells(CellView puzzle, const Query& query) {
    // Shown as filled, the masked cells get no ordinary rows.
    ClueCover::addOpenCells(withMaskedCells(puzzle, _mask, 1), query);
    for (int cell = 0; cell < CellCount; ++cell)
        if (_mask[cell] != 0)
            addUnioRow(cell);
}

/// A masked cell supplies whichever digit each of its three units lacks. Separate rows for the units offer the same
/// choices as a row for each of the 729 triples would.
void DLX::addUnioRow(int cell) {
    // The head row takes the cell itself, and 27 further rows each take one digit of one unit. The
    // eight open cells of a unit leave exactly one digit uncovered, which the matching row fills,
    // so an answer uses the head and three others. This relies on each unit having one masked
    // cell.
    addUnionRowHead(cell);
    for (const int digit : DigitSet::all())
        addUnionRow({cell, digit});
}

void DLX::addUnionRowHead(int cell) {
    addRow(std::span(columnsOf({cell, 1})).first(1), NoDigit);
}

void DLX::addUnionRow(Placement lacking) {
    for (const int& column : std::span(columnsOf(lacking)).subspan(1))
        addRow({&column, 1}, NoDigit);
}

} // namespace Sudoku8

Sudoku8DFS::Sudoku8DFS(const StopFlag& stop) : DLX(fixedMask(), stop) {}

void Sudoku8DFS::makeSudokuIncomplete(Cells& cells, int holes) {
    const std::vector<int> order = randomOrder(CellCount);
    // Masked cells are already 0, so up to nine of the chosen holes may change nothing: 40 holes
    // empty at least 31 open cells.
    for (const int cell : std::span(order).first(std::clamp(holes, 0, CellCount)))
        cells[cell] = 0;
}

std::optional<GeneratedPuzzle> Sudoku8DFS::generateIncompleteSudoku(int holes) {
    // Asking for 82 holes, more than the board has, makes thinning follow the random digging.
    return digThenThin(CellCount + 1, holes);
}

} // namespace tilvaro
