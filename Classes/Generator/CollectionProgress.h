#pragma once

#include "Core/Names.h"
#include "Core/Settings/ConfigData.h"

#include <cstdint>
#include <optional>

/// How far the player has got in each collection, whichever store keeps it. Levels count from 1. For the main thread.
namespace tilvaro::collections {

/// What the level of a collection of `levelCount` levels is ever stored as: one to play, or the one after the last
/// once all are solved. When the collection could not be read, any level may be right.
NumberRange storedLevelRange(int levelCount);

/// 0 for a collection that is not held.
int levelCount(SudokuType type);
/// Levels below this one are solved, levels above it locked.
int currentLevel(SudokuType type);
/// After the last level comes the first.
int levelAfter(SudokuType type, int level);
bool isCompleted(SudokuType type);

/// Opens the next level if `level` is the current one. For the hardest puzzle, keeps the time instead.
void recordSolved(SudokuType type, int level, std::int64_t seconds);
/// The seconds that the hardest puzzle took when it was last solved.
std::optional<int> hardestSpentTime();

} // namespace tilvaro::collections
