/*
 * Keeps greater-than signs between neighbouring cells and turns them into a pair rule and
 * candidate digits for the search. Signs are read from a complete grid, some may then be erased,
 * and applySigns must follow, because the candidates are computed there and do not change with
 * _signs. Each pair is stored twice, once from either cell, with opposite values.
 */
#include "Generator/Variants/RelationCover.h"

#include "Core/Grid/CellSet.h"

#include <algorithm>

namespace tilvaro {

namespace {
constexpr int SideCount = SideSteps.size();
}

RelationCover::RelationCover(const StopFlag& stop) : GroupCover(stop), _signs(size_t{CellCount} * SideCount) {
    initData();
}

void RelationCover::initData() {
    std::ranges::fill(_signs, 0);
    applySigns();
}

void RelationCover::readSigns(CellView answer, Reach reach) {
    for (const Cell cell : AllCells) {
        for (int side = 0; side < SideCount; ++side) {
            const Cell other = cell + SideSteps[side];
            int& sign = _signs[signIndex(cell, side)];
            sign = 0;
            if (other.isOnGrid() && (reach == Reach::Board || other.box() == cell.box()))
                sign = answer[cell.bufferIndex()] > answer[other.bufferIndex()] ? 1 : -1;
        }
    }
}

void RelationCover::eraseSign(int side, int pair) {
    const int line = pair / (GridSize - 1);
    const int along = pair % (GridSize - 1);
    const Cell cell = side == Above ? Cell{line, along} : Cell{along, line};
    _signs[signIndex(cell, side)] = _signs[signIndex(cell + SideSteps[side], side ^ 1)] = 0;
}

/// How many cells of its own box a chain of signs puts below (`sign` 1) or above (-1) a cell. Their digits all differ.
int RelationCover::countOrdered(Cell cell, int sign) const {
    CellSet reached;
    for (std::vector<Cell> pending{cell}; !pending.empty();) {
        const Cell from = pending.back();
        pending.pop_back();
        for (int side = 0; side < SideCount; ++side) {
            const Cell next = from + SideSteps[side];
            // Towards the edge of the grid the sign is 0 and never matches, so a chain cannot
            // leave the board.
            if (signAt(from, side) == sign && next.box() == cell.box() && !reached.contains(next)) {
                reached.insert(next);
                pending.push_back(next);
            }
        }
    }
    return reached.size();
}

void RelationCover::applySigns(int largestGroup) {
    setPairRule([this](Cell cell, int side, int digit,
                       int other) { return signAt(cell, side) == 0 || signAt(cell, side) * (digit - other) > 0; },
                [this](Cell cell, int side) { return signAt(cell, side) != 0; }, largestGroup);
    for (const Cell cell : AllCells) {
        DigitSet& digits = at(_candidateLists, cell) = {};
        // With two cells below and one above, the digits run from 3 to 8.
        const int highest = GridSize - countOrdered(cell, -1);
        for (int digit = 1 + countOrdered(cell, 1); digit <= highest; ++digit)
            digits.insert(digit);
        setCandidates(cell.bufferIndex(), digits);
    }
}

std::optional<GeneratedPuzzle> RelationCover::generateWithoutGivens() {
    const Cells empty(CellCount);
    while (const std::optional<Cells> answer = generateCompleteSudoku()) {
        const Found found = search(empty, {.preferred = *answer});
        // A search that was cut short may have missed a second answer, so a single one proves
        // nothing then.
        if (found.solutions == 1 && !found.cutShort)
            return finish(GeneratedPuzzle{empty, *answer});
    }
    return std::nullopt;
}

} // namespace tilvaro
