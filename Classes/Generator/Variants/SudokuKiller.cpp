/*
 * Cuts a solved grid into random cages, keeps a division only if the cages alone lead back to one
 * answer, and then empties cells for the level. The data moves in three steps: divide9Cells
 * numbers the cells, generateCellInfo gathers each cage's cells and sum, and the next search turns
 * the cages into matrix columns. A new division must therefore pass through generateCellInfo
 * before it is checked or searched.
 */
#include "Generator/Variants/SudokuKiller.h"

#include "Generator/Search/Sudoku.h"

#include <algorithm>
#include <iostream>
#include <numeric>

namespace tilvaro::SudokuKiller {

namespace {

constexpr int LargestSum = 45;
constexpr int StepLimit = 50'000;
/// Keeps out divisions with many large cages, which give a player no place to start.
constexpr int MostVagueness = 1999;
constexpr int TestsPerGrid = 21;
constexpr int DivisionsPerTest = 101;
constexpr int DivisionsPerSample = 11;
constexpr std::array HolesByLevel{45, 55, 70, CellCount};

/// The tag of the rows that choose a cage's digits.
constexpr int NoDigit = -1;

/// The sets of digits by their sum and their size.
using Combinations = std::array<std::array<std::vector<DigitSet>, GridSize + 1>, LargestSum + 1>;

Combinations divideNumbers() {
    Combinations combinations;
    // Starting at 1 leaves out the empty set, so the entry for sum 0 and size 0 stays empty and
    // can stand for an impossible request.
    for (unsigned bits = 1; bits <= DigitSet::all().bits(); ++bits) {
        const DigitSet digits = DigitSet::fromBits(bits);
        combinations[std::accumulate(digits.begin(), digits.end(), 0)][digits.size()].push_back(digits);
    }
    return combinations;
}

DigitSet digitsIn(const Region& cells, CellView grid) {
    DigitSet digits;
    for (const Cell cell : cells)
        digits.insert(grid[cell.bufferIndex()]);
    return digits;
}

/// How little a cage's sum tells: in how many ways a digit of one of its cells can follow smaller ones on the way
/// to the sum. From about 10 for two cells to several hundred for five.
int vagueness(const _cage_info_& cage) {
    const int size = static_cast<int>(cage.cells.size());
    // The index is the sum before a digit is added. It is at most 36, the sum of 1 to 8, so 45
    // entries are enough.
    std::array<DigitSet, LargestSum> digitsAfter{};
    // Two cells with sum 10 have the sets 1+9, 2+8, 3+7 and 4+6. Four digits can follow 0 and one
    // each can follow 1, 2, 3 and 4, so the result is 2 * 8 = 16.
    for (const DigitSet digits : DLX::divideNumber(cage.sum, size)) {
        int partialSum = 0;
        for (const int digit : digits) {
            digitsAfter[partialSum].insert(digit);
            partialSum += digit;
        }
    }
    return size * std::transform_reduce(digitsAfter.begin(), digitsAfter.end(), 0, std::plus(),
                                        [](DigitSet digits) { return digits.size(); });
}

} // namespace

DLX::DLX(const StopFlag& stop) : ClueCover(stop), _cageMap(CellCount) {
    setStepLimit(StepLimit);
}

const std::vector<DigitSet>& DLX::divideNumber(int sum, int count) {
    static const Combinations Table = divideNumbers();
    const bool isPossible = sum >= 0 && sum <= LargestSum && count >= 0 && count <= GridSize;
    return isPossible ? Table[sum][count] : Table[0][0];
}

std::optional<GeneratedPuzzle> DLX::generateIncompleteSudoku(int level) {
    // A level outside 1 to 4 counts as 4, which also keeps the index into HolesByLevel in range.
    level = level >= 1 && level <= TopLevel ? level : TopLevel;
    while (!isStopped()) {
        const Cells grid = generateCompleteStardardSudoku();
        // A grid gets up to 21 divisions without repeats, each found within 101 tries. When either
        // count runs out, a new grid is drawn.
        for (int test = 0; test < TestsPerGrid && divideWithoutRepeats(grid, level, DivisionsPerTest); ++test) {
            if (isSudokuOnlyoneAnswer()) {
                GeneratedPuzzle made{grid, grid};
                // Holes cannot bring in a second answer here, because the cages have only one even
                // on an empty board.
                makeSudokuIncomplete(made.puzzle, HolesByLevel[level - 1]);
                return finish(std::move(made));
            }
        }
    }
    return std::nullopt;
}

std::optional<Cells> DLX::generateCompleteSudoku() {
    while (!isStopped())
        if (Cells grid = generateCompleteStardardSudoku(); divideWithoutRepeats(grid, 1, DivisionsPerSample))
            return grid;
    return std::nullopt;
}

Cells DLX::generateCompleteStardardSudoku() {
    return toCells(Sudoku::generateCompleteSudoku());
}

// On success the cage map, the cages and the kept answer all belong to the division just accepted,
// so the caller can judge it at once.
bool DLX::divideWithoutRepeats(CellView grid, int level, int tries) {
    for (; tries > 0 && !isStopped(); --tries) {
        divide9Cells(level);
        generateCellInfo(grid);
        if (checkSudoku(grid))
            return true;
    }
    return false;
}

void DLX::divide9Cells(int level) {
    CellSet used;
    int cageCount = 0;
    // Each size is drawn from the one before, so large cages come in runs.
    for (int size = level; used != CellSet::all();) {
        // The new size lies between 2 and the old size plus one: after 5 it is 2 to 6. Should a
        // cage grow past nine cells, a digit must repeat and checkSudoku turns the division down.
        size = randomBelow(size) + 2;
        const Region cage = getBlocks(used, size);
        // A cell left alone joins the cage on its left or, in the first column, below it.
        const Cell host = cage.front() + (cage.front().x > 0 ? Step{-1, 0} : Step{0, -1});
        // The host comes before the lone cell, so it already has its number from this division.
        // The very first cell is never alone, since its neighbours are free and the size is at
        // least 2. Giving a lone cell no number of its own keeps the numbers without gaps.
        const int number = cage.size() > 1 ? ++cageCount : _cageMap[host.bufferIndex()];
        for (const Cell cell : cage)
            _cageMap[cell.bufferIndex()] = number;
    }
}

Region DLX::getBlocks(CellSet& used, int size) {
    if (used == CellSet::all())
        return {};
    Region cage;
    Region frontier{(CellSet::all() - used).first()};
    while (!frontier.empty() && std::ssize(cage) < size) {
        // Swapping the random pick to the back lets it be removed without moving the other
        // entries.
        std::swap(frontier[randomBelow(static_cast<int>(frontier.size()))], frontier.back());
        const Cell cell = frontier.back();
        frontier.pop_back();
        // A cell enters the frontier once for each cage cell that it touches, so later copies must
        // be skipped.
        if (used.contains(cell))
            continue;
        used.insert(cell);
        cage.push_back(cell);
        for (const Step step : SideSteps)
            if (const Cell next = cell + step; next.isOnGrid() && !used.contains(next))
                frontier.push_back(next);
    }
    return cage;
}

void DLX::generateCellInfo(CellView grid) {
    // The numbers have no gaps, so the highest is the count of cages. Before the first division it
    // is 0 and the list stays empty.
    _cages.assign(std::ranges::max(_cageMap), {});
    for (const Cell cell : AllCells) {
        if (const int number = _cageMap[cell.bufferIndex()]; number > 0) {
            _cages[number - 1].cells.push_back(cell);
            _cages[number - 1].sum += grid[cell.bufferIndex()];
        }
    }
    _answer.assign(grid.begin(), grid.end());
    // The columns in the matrix still describe the former cages; clearing the flag makes the next
    // search rebuild them.
    _hasCageColumns = false;
}

bool DLX::checkSudoku(CellView grid) const {
    return std::ranges::all_of(
        _cages, [&](const _cage_info_& cage) { return digitsIn(cage.cells, grid).size() == std::ssize(cage.cells); });
}

bool DLX::isSudokuOnlyoneAnswer() {
    // This cheap measure comes first and spares the search for divisions that would be refused
    // anyway.
    if (std::transform_reduce(_cages.begin(), _cages.end(), 0, std::plus(), vagueness) > MostVagueness)
        return false;
    const Found found = search(Cells(CellCount), {.preferred = _answer});
    // One solution proves nothing if the step limit ended the search, as a second might have
    // followed.
    return found.solutions == 1 && !found.cutShort;
}

GridCover::Found DLX::search(CellView puzzle, const Query& query) {
    // Building the columns this late means that divisions refused for repeats or vagueness never
    // cost a matrix.
    if (!_hasCageColumns)
        addCageColumns();
    return ClueCover::search(puzzle, query);
}

void DLX::addCageColumns() {
    clearExclusions();
    std::vector<Placement> placements;
    for (_cage_info_& cage : _cages) {
        // No cell covers the cage's own column, only its set rows do, so exactly one set is
        // chosen. The nine digit columns must follow at once and in order, because addRow expects
        // digit d at first_column + d.
        cage.first_column = addRequirement({});
        for (const int digit : DigitSet::all()) {
            placements.clear();
            for (const Cell cell : cage.cells)
                placements.push_back({cell.bufferIndex(), digit});
            addRequirement(placements);
        }

        // Cells are limited to digits found in some set: two cells with sum 4 allow only 1+3, so
        // just 1 and 3 remain.
        DigitSet possible;
        for (const DigitSet digits : divideNumber(cage.sum, static_cast<int>(cage.cells.size())))
            possible |= digits;
        for (const Cell cell : cage.cells)
            setCandidates(cell.bufferIndex(), possible);
    }
    _hasCageColumns = true;
}

void DLX::addOpenCells(CellView puzzle, const Query& query) {
    const auto preferredIn = [&](const _cage_info_& cage) {
        return query.preferred.empty() ? DigitSet() : digitsIn(cage.cells, query.preferred);
    };
    const auto addSets = [&](bool preferred) {
        for (const _cage_info_& cage : _cages)
            for (const DigitSet digits : divideNumber(cage.sum, static_cast<int>(cage.cells.size())))
                if ((digits == preferredIn(cage)) == preferred)
                    addRow(cage, digits);
    };
    // The sets of the preferred answer go in ahead of the cells' rows, and the others after them.
    // Without a preferred grid, preferredIn gives the empty set, which equals no real one, so the
    // first pass adds nothing and the second adds every set.
    addSets(true);
    ClueCover::addOpenCells(puzzle, query);
    addSets(false);
}

void DLX::addRow(const _cage_info_& cage, DigitSet digits) {
    std::vector<int> columns{cage.first_column};
    // For the set 1, 3 the row covers the columns of 2 and 4 to 9, which leaves 1 and 3 to be
    // covered by the cage's cells.
    for (const int digit : ~digits)
        columns.push_back(cage.first_column + digit);
    addRow(columns, NoDigit);
}

void DLX::printSudoku(CellView cells) const {
    for (int cell = 0; cell < CellCount; ++cell)
        std::cout << cells[cell] << (cell % GridSize == GridSize - 1 ? "\t\n" : "\t");
    std::cout << '\n';
}

} // namespace tilvaro::SudokuKiller
