/*
 * Keeps the player's progress through the collections, with `SudokuMgr` as the store for Sudoku17
 * and `SudokuCollectionDataMgr` for the others. The stored level is the next one to solve, so it
 * passes the level count once the last is solved. Hardest is judged by its recorded time instead.
 */
#include "Generator/CollectionProgress.h"

#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "Generator/SudokuMgr.h"

#include <limits>

namespace tilvaro::collections {

NumberRange storedLevelRange(int levelCount) {
    // 30 levels give 1 to 31, where 31 means that all are solved. Without a positive count the
    // bound stays wide open.
    const std::int64_t most = levelCount > 0 ? std::int64_t{levelCount} + 1 : std::numeric_limits<std::int32_t>::max();
    return {.least = 1, .most = most, .firstLaunch = 1};
}

int levelCount(SudokuType type) {
    return type == SudokuType::Sudoku17 ? SudokuMgr::getInstance()->getSudoku17LevelCount()
                                        : SudokuCollectionDataMgr::getInstance()->getCollectionLevelCount(type);
}

int currentLevel(SudokuType type) {
    return type == SudokuType::Sudoku17 ? SudokuMgr::getInstance()->getSudoku17CurLevel()
                                        : SudokuCollectionDataMgr::getInstance()->getCollectionCurLevel(type);
}

int levelAfter(SudokuType type, int level) {
    // Wraps round after the last level: 30 of 30 leads to 1.
    return level < levelCount(type) ? level + 1 : 1;
}

bool isCompleted(SudokuType type) {
    if (type == SudokuType::Hardest)
        return hardestSpentTime().has_value();
    // A pack that could not be read has not been solved.
    return levelCount(type) > 0 && currentLevel(type) > levelCount(type);
}

void recordSolved(SudokuType type, int level, std::int64_t seconds) {
    if (type == SudokuType::Hardest) {
        SudokuCollectionDataMgr::getInstance()->setHardestSpentTime(seconds);
        return;
    }
    // Solving any level but the current one again must not move the progress.
    if (level != currentLevel(type))
        return;
    if (type == SudokuType::Sudoku17)
        SudokuMgr::getInstance()->setSudoku17CurLevel(level + 1);
    else
        SudokuCollectionDataMgr::getInstance()->setCollectionCurLevel(type, level + 1);
}

std::optional<int> hardestSpentTime() {
    return SudokuCollectionDataMgr::getInstance()->getHardestSpentTime();
}

} // namespace tilvaro::collections
