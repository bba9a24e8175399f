#include "Generator/Variants/SudokuLED.h"

#include "Generator/Search/Digging.h"

#include <algorithm>

namespace tilvaro::SudokuLED {

namespace {

/// How one level dims a complete grid.
struct Dimming {
    int cells;
    int segments;      ///< switched off in each of those cells...
    size_t candidates; ///< ...and then more, until the figure could be so many digits
};

constexpr int ExpertLevel = 4;
constexpr std::array<Dimming, ExpertLevel> Dimmings{{{55, 2, 0}, {54, 3, 0}, {72, 1, 5}, {CellCount, 1, 3}}};

} // namespace

DLX::DLX(StopFlag stop) : GridCover(CellCount, standardUnits(), std::move(stop)) {}

/// Hands the figures to the search as candidates, and returns the empty grid to search from.
Cells DLX::applyFigures() {
    for (int cell = 0; cell < CellCount; ++cell) {
        const LEDNumber& figure = _ledNumbers[cell];
        DigitSet digits;
        if (!figure.isValid())
            std::ranges::for_each(figure.getProbableNumber(), [&](int digit) { digits.insert(digit); });
        else if (figure.getDstNumber() > 0)
            digits.insert(figure.getDstNumber());
        setCandidates(cell, digits);
    }
    return Cells(CellCount);
}

SudokuAnswer DLX::getSudokuAnswer(CellView puzzle, AnswerSearch kind) {
    allowAllCandidates();
    return GridCover::getSudokuAnswer(puzzle, kind);
}

SudokuAnswer DLX::getSudokuAnswer(ByteView figures) {
    std::ranges::transform(figures.first(CellCount), _ledNumbers.begin(), LEDNumber::fromBits);
    return GridCover::getSudokuAnswer(applyFigures());
}

bool DLX::isSudokuOnlyOneAnswer() {
    return isSudokuOnlyOneAnswer(applyFigures());
}

std::optional<Cells> DLX::generateCompleteSudoku() {
    allowAllCandidates();
    std::optional<Cells> grid = GridCover::generateCompleteSudoku();
    for (int cell = 0; grid && cell < CellCount; ++cell)
        _ledNumbers[cell].setDstNumber((*grid)[cell]);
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
        while (figure.getProbableNumber().size() < dimming.candidates)
            figure.removeRandomBit();
    }
}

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
        if (!isStopped())
            return Puzzle{getFigures(), std::move(*answer)};
    }
    return std::nullopt;
}

} // namespace tilvaro::SudokuLED
