/*
 * Makes and solves puzzles of seven-segment figures, where the lit segments decide which digits a
 * cell may hold. The array of 81 figures is the shared state: generateCompleteSudoku sets it to
 * whole digits, makeSudokuIncomplete dims it, isSudokuOnlyOneAnswer judges it and getFigures reads
 * it out. generateIncompleteSudoku repeats these steps until the figures have one answer. Solving
 * a typed-in puzzle overwrites the same array.
 */
#include "Generator/Variants/SudokuLED.h"

#include "Generator/Search/BandSearch.h"
#include "Generator/Search/Sudoku.h"

#include <algorithm>

namespace tilvaro::SudokuLED {

namespace {

/// How one level dims a complete grid.
struct Dimming {
    int cells;
    int segments;   ///< switched off in each of those cells...
    int candidates; ///< ...and then more, until the figure could be so many digits
};

constexpr std::array<int, CellCount> NoGivens{};

constexpr int ExpertLevel = 4;
// Level 3, for example, takes one segment from each of 72 cells and goes on until at least five
// digits fit.
constexpr std::array<Dimming, ExpertLevel> Dimmings{{{55, 2, 0}, {54, 3, 0}, {72, 1, 5}, {CellCount, 1, 3}}};

DigitSet digitsOf(const LEDNumber& figure) {
    static const auto bySegments = [] {
        std::array<DigitSet, LEDNumber::WholeDigitBit> table;
        for (size_t bits = 0; bits < table.size(); ++bits)
            for (const int digit : LEDNumber::fromBits(static_cast<std::uint8_t>(bits)).getProbableNumber())
                table[bits].insert(digit);
        return table;
    }();
    if (!figure.isValid())
        return bySegments[figure.getNumberBit() % bySegments.size()];
    // A whole 1 means 1 alone, though its two segments would also fit a 7 or an 8.
    return figure.getDstNumber() > 0 ? DigitSet{figure.getDstNumber()} : DigitSet{};
}

} // namespace

DLX::DLX(StopFlag stop) : GridCover(CellCount, standardUnits(), std::move(stop)) {}

/// Typed-in figures can contradict each other in ways that only the exact cover finds quickly.
SudokuAnswer DLX::getSudokuAnswer(ByteView figures) {
    for (int cell = 0; cell < CellCount; ++cell) {
        _ledNumbers[cell] = LEDNumber::fromBits(figures[cell]);
        setCandidates(cell, digitsOf(_ledNumbers[cell]));
    }
    SudokuAnswer found = getSudokuAnswer(NoGivens);
    // The candidates stay with the object, so they must be lifted again or they would restrict the
    // next puzzle of plain digits.
    allowAllCandidates();
    return found;
}

bool DLX::isSudokuOnlyOneAnswer() {
    std::array<DigitSet, CellCount> candidates;
    std::ranges::transform(_ledNumbers, candidates.begin(), digitsOf);
    return BandSearch().count(NoGivens, {.candidates = candidates}) == 1;
}

std::optional<Cells> DLX::generateCompleteSudoku() {
    if (isStopped())
        return std::nullopt;
    Cells grid = toCells(Sudoku::generateCompleteSudoku());
    for (int cell = 0; cell < CellCount; ++cell)
        _ledNumbers[cell].setDstNumber(grid[cell]);
    return grid;
}

Bytes DLX::getFigures() const {
    Bytes figures(CellCount);
    std::ranges::transform(_ledNumbers, figures.begin(), &LEDNumber::getNumberBit);
    return figures;
}

void DLX::makeSudokuIncomplete(int level) {
    const Dimming& dimming = level >= 1 && level < ExpertLevel ? Dimmings[level - 1] : Dimmings.back();
    const std::vector<int> order = randomOrder(CellCount);
    for (const int cell : std::span(order).first(dimming.cells)) {
        LEDNumber& figure = _ledNumbers[cell];
        for (int removed = 0; removed < dimming.segments; ++removed)
            figure.removeRandomBit();
        // Losing a segment never rules out a digit, so the count can only grow towards the level's
        // minimum.
        while (digitsOf(figure).size() < dimming.candidates)
            figure.removeRandomBit();
    }
}

// Expects figures with one answer and keeps it so: each loss is tested at once, and the first that
// lets in another answer is undone and ends the work on that figure.
void DLX::switchOffSpareSegments() {
    for (LEDNumber& figure : _ledNumbers) {
        while (!isStopped()) {
            const int segment = figure.removeOneBit();
            if (segment < 0)
                break;
            if (!isSudokuOnlyOneAnswer()) {
                figure.restoreOneBit(segment);
                break;
            }
        }
    }
}

std::optional<Puzzle> DLX::generateIncompleteSudoku(int level) {
    while (std::optional<Cells> answer = generateCompleteSudoku()) {
        makeSudokuIncomplete(level);
        if (!isSudokuOnlyOneAnswer())
            continue;
        if (level == ExpertLevel)
            switchOffSpareSegments();
        // A stop may have cut the thinning short, so the puzzle is dropped; generateCompleteSudoku
        // then returns nothing and ends the loop.
        if (!isStopped())
            return Puzzle{getFigures(), std::move(*answer)};
    }
    return std::nullopt;
}

} // namespace tilvaro::SudokuLED
