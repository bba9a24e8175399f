/*
 * Lists the solved games of one variant and difficulty, and reads them back page by page. The
 * constructor checks each stored record and keeps just the numbers of those that hold a solved
 * game; a refused one is skipped, so the pages have no gaps.
 */
#include "SudokuUI/Game/SolvedHistory.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Engine/Base/Log.h"
#include "Rules/BoardData.h"

namespace tilvaro {

SolvedHistory::SolvedHistory(SudokuType type, SudokuDifficulty difficulty) : _type(type), _difficulty(difficulty) {
    const SudokuRecordDB& records = *SudokuRecordDB::getInstance();
    for (const int number : records.getSudokuRecordNumbers(type, difficulty)) {
        // The store names what it refuses itself.
        const std::optional<GameRecord> record = records.getSudokuRecord(type, difficulty, number);
        if (!record)
            continue;
        if (!BoardData::fromResult(type, *record)) {
            engine::logError("Refused record ", number, " of ",
                             ConfigStringMgr::getTableNameOfSudokuRecord(type, difficulty),
                             ": it is no solved game of the board");
            continue;
        }
        _numbers.push_back(number);
    }
}

std::optional<GameRecord> SolvedHistory::record(int page) const {
    // Pages count from 1, so page 1 is _numbers[0], and page 0 gives nothing.
    if (page < 1 || page > count())
        return std::nullopt;
    // The record is fetched from the store anew, as only its number was kept.
    return SudokuRecordDB::getInstance()->getSudokuRecord(_type, _difficulty, _numbers[page - 1]);
}

} // namespace tilvaro
