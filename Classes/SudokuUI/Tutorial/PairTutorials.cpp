/*
 * Adds the pages for rules about two cells, following the standard steps with pairs of cells to
 * highlight. One variant searches the solved board for its pairs, while the others pair the centre
 * with a fixed step.
 */
#include "SudokuUI/Tutorial/PairTutorials.h"

#include "SudokuUI/ISudokuLayer.h"

namespace tilvaro {

namespace {

constexpr Cell Center{GridSize / 2, GridSize / 2};

/// Anticlockwise, so that paging walks the second cell once around the centre.
constexpr std::array<Step, 8> KnightRound{{{1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}, {2, 1}}};

Region centerAnd(Step step) {
    return {Center, Center + step};
}

} // namespace

void TutorialConsecutive::initPageInfo() {
    addStandardSteps();
    // The searches sit inside the actions because they read digits, which the board does not have
    // while pages are being added.
    addSteps({[this] { highlight(findNeighbours(true)); }, [this] { highlight(findNeighbours(false)); }, wholeBoard()});
}

Region TutorialConsecutive::findNeighbours(bool consecutive) const {
    const auto digitAt = [this](Cell cell) { return board().getSudokuItem(cell)->getNumber(); };
    // Digits 4 and 5 differ by 1, so they match when consecutive is true; 4 and 7 match when it is
    // false.
    for (const Cell cell : AllCells)
        for (const Step side : SideSteps)
            if (const Cell neighbour = cell + side;
                neighbour.isOnGrid() && (std::abs(digitAt(cell) - digitAt(neighbour)) == 1) == consecutive)
                return {cell, neighbour};
    return {};
}

void TutorialNonConsecutive::initPageInfo() {
    addStandardSteps();
    addSteps({only(centerAnd({1, 0})), wholeBoard()});
}

void TutorialAntiKnight::initPageInfo() {
    addStandardSteps();
    addSteps({only(centerAnd(KnightRound.front()))});
    // The first move took a new text, and the other seven repeat it.
    for (const Step move : std::span(KnightRound).subspan(1))
        continueStep(only(centerAnd(move)));
    addSteps({wholeBoard()});
}

} // namespace tilvaro
