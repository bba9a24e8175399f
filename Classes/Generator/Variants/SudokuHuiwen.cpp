/*
 * Grows a random king-step line by backtracking, stores it as a numbered map and then digs a
 * puzzle that takes no account of it.
 */
#include "Generator/Variants/SudokuHuiwen.h"

#include <algorithm>

namespace tilvaro::SudokuHuiwen {

namespace {
constexpr int MaxRandomHoles = 55;
constexpr std::array<Step, 8> KingSteps{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
} // namespace

std::optional<Grid> DLX::generateHuiwen() {
    std::vector line{AllCells[randomBelow(CellCount)]};
    if (!generateHuiwen(line))
        return std::nullopt;
    Grid positions{};
    for (int position = 0; position < LineLength; ++position)
        at(positions, line[position]) = position + 1;
    return positions;
}

bool DLX::generateHuiwen(std::vector<Cell>& line) {
    const int position = static_cast<int>(line.size());
    if (position >= LineLength)
        return true;

    // Position p mirrors 10 - p, so the test starts at position 6, whose partner 4 is already
    // placed; position 5 is its own mirror.
    const int partner = LineLength - 1 - position;
    for (const int direction : randomOrder(KingSteps.size())) {
        const Cell next = line.back() + KingSteps[direction];
        if (!next.isOnGrid() || std::ranges::count(line, next) > 0 || (partner < position && next.sees(line[partner])))
            continue;
        line.push_back(next);
        if (generateHuiwen(line))
            return true;
        line.pop_back();
    }
    return false;
}

std::optional<GeneratedPuzzle> DLX::generateIncompleteSudoku(int holes) {
    // If the random start cell leads to no full line, the map is all zeros and the puzzle is made
    // all the same.
    _huiwenMap = generateHuiwen().value_or(Grid{});
    return digThenThin(holes, MaxRandomHoles);
}

} // namespace tilvaro::SudokuHuiwen
