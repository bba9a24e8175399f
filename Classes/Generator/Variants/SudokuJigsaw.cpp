#include "Generator/Variants/SudokuJigsaw.h"

#include "Generator/Search/Digging.h"
#include "Generator/Variants/JigsawPartition.h"

#include <algorithm>

namespace tilvaro::SudokuJigsaw {

namespace {

constexpr int MaxRandomHoles = 55;
constexpr int StepLimit = 100'000;

/// Many maps have no grid at all, and proving that takes much longer than drawing another.
constexpr int StepsPerMap = 10'000;

} // namespace

DLX::DLX(StopFlag stop) : GridCover(CellCount, {}, std::move(stop)) {
    setStepLimit(StepLimit);
    while (_completeGrid.empty() && !isStopped()) {
        drawRegions();
        _completeGrid = GridCover::search(Cells(CellCount), {.solutions = 1, .steps = StepsPerMap}).last;
    }

    // The search fills an empty board from 1 upwards, which would give away a whole line of every puzzle.
    const DigitOrder labels = randomDigits();
    for (int& digit : _completeGrid)
        digit = labels[digit - 1];
}

void DLX::drawRegions() {
    const Grid numbers = divide9Cells();
    _regions = toCells(numbers);
    std::vector<Region> regions = lineRegions();
    std::ranges::move(numberedRegions(numbers), std::back_inserter(regions));
    setUnits(unitsOf(regions));
}

std::optional<Cells> DLX::generateCompleteSudoku() {
    return isStopped() ? std::nullopt : std::optional(_completeGrid);
}

std::optional<GeneratedPuzzle> DLX::generateIncompleteSudoku(int holes) {
    return digThenThin(holes, MaxRandomHoles);
}

} // namespace tilvaro::SudokuJigsaw
