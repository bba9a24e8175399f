#include "Generator/CollectionProgress.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "Generator/SudokuMgr.h"

#include <charconv>

namespace tilvaro::collections {

int levelCount(SudokuType type) {
    return type == SudokuType::Sudoku17 ? SudokuMgr::getInstance()->getSudoku17LevelCount()
                                        : SudokuCollectionDataMgr::getInstance()->getCollectionLevelCount(type);
}

int currentLevel(SudokuType type) {
    return type == SudokuType::Sudoku17 ? SudokuMgr::getInstance()->getSudoku17CurLevel()
                                        : SudokuCollectionDataMgr::getInstance()->getCollectionCurLevel(type);
}

int levelAfter(SudokuType type, int level) {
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
        DataBaseSupport::getInstance()->setKeyValue(ConfigStringMgr::getKeyNameOfHardestSudokuSpentTime(),
                                                    std::to_string(seconds));
        return;
    }
    if (level != currentLevel(type))
        return;
    if (type == SudokuType::Sudoku17)
        SudokuMgr::getInstance()->setSudoku17CurLevel(level + 1);
    else
        SudokuCollectionDataMgr::getInstance()->setCollectionCurLevel(type, level + 1);
}

std::optional<int> hardestSpentTime() {
    const std::string text =
        DataBaseSupport::getInstance()->getKeyValue(ConfigStringMgr::getKeyNameOfHardestSudokuSpentTime());
    int seconds = 0;
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return text.empty() ? std::nullopt : std::optional(seconds);
}

} // namespace tilvaro::collections
