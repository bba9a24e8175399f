#include "Core/Storage/SudokuRecordDB.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Storage/DataBaseSupport.h"

#include <set>
#include <utility>

namespace tilvaro {
namespace {

constexpr std::string_view KeyColumn = "key";
constexpr std::string_view RecordColumn = "sudokudata";

} // namespace

void SudokuRecordDB::init() {
    DataBaseSupport* database = DataBaseSupport::getInstance();
    std::vector<std::string> missing;
    for (const SudokuType type : ConfigStringMgr::getFullGameList()) {
        for (const SudokuDifficulty difficulty : ConfigStringMgr::getGameDifficultyList()) {
            const std::string table = ConfigStringMgr::getTableNameOfSudokuRecord(type, difficulty);
            _recordCountMap.try_emplace(table);
            // After one miss all are created if need be, so that a locked file is not waited for again and again.
            if (!missing.empty() || !database->isTableExisted(table)) {
                missing.push_back(table);
            }
        }
    }

    // In one transaction the first launch waits for the disk once, not once for each table.
    if (!missing.empty()) {
        if (!database->beginTranction()) {
            return; // The first save makes up for it.
        }
        std::ranges::for_each(missing, createSudokuRecordTable);
        database->endTranction();
    }
    getAllRecordCount();
}

bool SudokuRecordDB::createSudokuRecordTable(const std::string& name) {
    return DataBaseSupport::getInstance()->executeSql("CREATE TABLE IF NOT EXISTS " + name +
                                                      " (key VARCHAR(256) PRIMARY KEY, sudokudata BLOB)");
}

void SudokuRecordDB::getAllRecordCount() {
    for (auto& [table, count] : _recordCountMap) {
        count = DataBaseSupport::getInstance()->getHighestKey(table);
    }
}

int SudokuRecordDB::getSudokuRecordCount(SudokuType type, SudokuDifficulty difficulty) const {
    const auto found = _recordCountMap.find(ConfigStringMgr::getTableNameOfSudokuRecord(type, difficulty));
    return found == _recordCountMap.end() ? 0 : found->second;
}

bool SudokuRecordDB::setSudokuRecordCount(SudokuType type, SudokuDifficulty difficulty, int count) {
    const auto found = _recordCountMap.find(ConfigStringMgr::getTableNameOfSudokuRecord(type, difficulty));
    if (found == _recordCountMap.end()) {
        return false;
    }
    found->second = count;
    return true;
}

bool SudokuRecordDB::saveSudokuRecordData(SudokuType type, SudokuDifficulty difficulty, ByteView record) {
    const auto found = _recordCountMap.find(ConfigStringMgr::getTableNameOfSudokuRecord(type, difficulty));
    if (found == _recordCountMap.end()) {
        return false;
    }
    _unsaved.push_back({found, Bytes(record.begin(), record.end())});
    return saveDataToDisk();
}

bool SudokuRecordDB::saveDataToDisk() {
    // Within a table the records keep their order, so each waits for those before it.
    std::set<std::string_view> blocked;
    std::vector<Unsaved> left;
    for (Unsaved& unsaved : std::exchange(_unsaved, {})) {
        const std::string& table = unsaved.table->first;
        if (blocked.contains(table) || !append(*unsaved.table, unsaved.record)) {
            blocked.insert(table);
            left.push_back(std::move(unsaved));
        }
    }
    _unsaved = std::move(left);
    return _unsaved.empty();
}

bool SudokuRecordDB::append(Counts::value_type& table, ByteView record) {
    DataBaseSupport* database = DataBaseSupport::getInstance();
    const auto appendAfter = [&](int last) {
        const bool stored =
            database->insertTableData({table.first, KeyColumn, std::to_string(last + 1)}, RecordColumn, record);
        if (stored) {
            table.second = last + 1;
        }
        return stored;
    };

    // The remembered count is stale if the file was locked at launch, or another copy of the game has added to it.
    return appendAfter(table.second) ||
           (createSudokuRecordTable(table.first) && appendAfter(database->getHighestKey(table.first)));
}

std::optional<Bytes> SudokuRecordDB::getSudokuRecordData(SudokuType type, SudokuDifficulty difficulty,
                                                         int number) const {
    const std::string table = ConfigStringMgr::getTableNameOfSudokuRecord(type, difficulty);
    return DataBaseSupport::getInstance()->readTableData({table, KeyColumn, std::to_string(number)}, RecordColumn);
}

} // namespace tilvaro
