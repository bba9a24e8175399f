#pragma once

#include "Generator/PuzzleData.h"
#include "Generator/Search/Cells.h"
#include "Generator/Search/StopFlag.h"

#include <array>
#include <optional>

// What the entries share. An entry makes one puzzle on the worker; its data is empty when the request was stopped or
// asked for something that does not exist.

namespace tilvaro {

/// One value for each of easy, medium, hard and expert.
using PerDifficulty = std::array<int, 4>;

constexpr bool isGraded(SudokuDifficulty difficulty) {
    return difficulty >= SudokuDifficulty::Easy && difficulty <= SudokuDifficulty::Expert;
}

/// `difficulty` must be graded.
constexpr int pick(const PerDifficulty& values, SudokuDifficulty difficulty) {
    return values.at(static_cast<size_t>(difficulty));
}

inline Bytes toBytes(CellView cells) {
    return packValues<std::int32_t>(cells);
}

inline PuzzleData toPuzzleData(const std::optional<GeneratedPuzzle>& made, CellView extra = {}) {
    return made ? PuzzleData{toBytes(made->puzzle), toBytes(made->answer), toBytes(extra)} : PuzzleData{};
}

/// A sample shows its complete grid as the puzzle too.
inline PuzzleData toSample(const std::optional<Cells>& grid, CellView extra = {}) {
    return grid ? toPuzzleData(GeneratedPuzzle{*grid, *grid}, extra) : PuzzleData{};
}

} // namespace tilvaro
