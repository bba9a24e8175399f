#pragma once

#include "Core/Names.h"

#include <vector>

/// A plain solver for every variant, written from the rules as a player reads them. It shares no code with the game,
/// not even the shapes of the regions.
namespace tilvaro::reference {

/// The three buffers of a puzzle, value by value. An LED puzzle has one bit byte in each value.
struct VariantPuzzle {
    SudokuType type = SudokuType::Standard;
    std::vector<int> puzzle;
    std::vector<int> answer; ///< read only for what the board draws from it: bars and cage sums
    std::vector<int> extra;
};

/// Two answers at most. A place that is no cell keeps the puzzle's value.
std::vector<std::vector<int>> findAnswers(const VariantPuzzle& given);

/// The same under further regions, each a list of cells numbered 9x + y that holds no digit twice.
std::vector<std::vector<int>> findAnswers(const VariantPuzzle& given, const std::vector<std::vector<int>>& regions);

/// Each group of cells that holds no digit twice: lines, boxes or pieces, the variant's own regions, and cages. A cell
/// is named by the place of its value in the puzzle, so on overlapping grids a shared cell has one name in each grid.
std::vector<std::vector<int>> groupsOf(const VariantPuzzle& given);

} // namespace tilvaro::reference
