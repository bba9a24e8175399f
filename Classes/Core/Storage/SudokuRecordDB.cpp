/*
 * Stores solved games in one table for each variant and difficulty, and remembers the number of
 * each table's last record. `init` fills `_recordCountMap`, whose entries are never removed, so
 * the iterators in `_unsaved` and the views of table names stay valid. `saveSudokuRecordData` only
 * queues a copy; `saveDataToDisk` gives it a number through `append`, and the count moves and the
 * queue shrinks when the transaction commits. Reading goes to the database by number and takes no
 * notice of the queue.
 */
#include "Core/Storage/SudokuRecordDB.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/GameRecord.h"
#include "Engine/Base/Log.h"

#include <set>
#include <utility>

namespace tilvaro {
namespace {

// `createSudokuRecordTable` spells out the same column names, so the two must change together.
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
        // Leaving here keeps each count at 0. `append` then tries number 1 first, and looks up the
        // real highest key if that fails.
        if (!database->beginTranction()) {
            return; // The first save makes up for it.
        }
        std::ranges::for_each(missing, createSudokuRecordTable);
        database->endTranction();
    }
    getAllRecordCount();
}

bool SudokuRecordDB::createSudokuRecordTable(const std::string& name) {
    // A table name cannot be a bound parameter in SQL, so it is joined into the text. `IF NOT
    // EXISTS` lets `init` and `append` call this for a table that is already there.
    return DataBaseSupport::getInstance()->executeSql("CREATE TABLE IF NOT EXISTS " + name +
                                                      " (key VARCHAR(256) PRIMARY KEY, sudokudata BLOB)");
}

void SudokuRecordDB::getAllRecordCount() {
    const DataBaseSupport& database = *DataBaseSupport::getInstance();
    for (auto& [table, count] : _recordCountMap) {
        // This is the highest key and not the number of rows: with rows 1, 2 and 5 it is 5, and
        // the next record becomes 6.
        count = database.getHighestKey(table, MaxRecordNumber);
        if (const int beyond = database.countKeysBeyond(table, MaxRecordNumber); beyond > 0) {
            engine::logError("Refused ", beyond, " rows of ", table, " whose key is no number from 1 to ",
                             MaxRecordNumber);
        }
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
    // Only memory changes; the next save tries `count` + 1 first.
    found->second = count;
    return true;
}

bool SudokuRecordDB::saveSudokuRecordData(SudokuType type, SudokuDifficulty difficulty, ByteView record) {
    const auto found = _recordCountMap.find(ConfigStringMgr::getTableNameOfSudokuRecord(type, difficulty));
    if (found == _recordCountMap.end()) {
        return false;
    }
    // The bytes are copied because the caller's may be gone by the next save. The id lets the
    // commit callback find this entry after others have been erased.
    _unsaved.push_back({found, Bytes(record.begin(), record.end()), ++_lastId});
    return true;
}

bool SudokuRecordDB::saveDataToDisk() {
    DataBaseSupport& database = *DataBaseSupport::getInstance();
    // Within a table the records keep their order, so each waits for those before it.
    std::set<std::string_view> blocked;
    // Numbers given out in this pass, which the counts do not show until the commit. With a count
    // of 7, two new records of one table become 8 and 9; after a rollback the count is still 7 and
    // both are still queued.
    std::map<std::string_view, int> written;
    // Outside a transaction each record counts as saved at once, and leaves `_unsaved` while this goes on.
    for (const Unsaved& unsaved : std::vector(_unsaved)) {
        const std::string& table = unsaved.table->first;
        const auto last = written.find(table);
        const std::optional<int> number =
            blocked.contains(table)
                ? std::nullopt
                : append(table, last != written.end() ? last->second : unsaved.table->second, unsaved.record);
        if (!number) {
            blocked.insert(table);
            continue;
        }
        written[table] = *number;
        database.whenCommitted([this, id = unsaved.id, count = unsaved.table, number = *number] {
            // `max` keeps the count from falling if it has been raised in the meantime.
            count->second = std::max(count->second, number);
            std::erase_if(_unsaved, [id](const Unsaved& kept) { return kept.id == id; });
        });
    }
    return blocked.empty();
}

std::optional<int> SudokuRecordDB::append(const std::string& table, int last, ByteView record) {
    DataBaseSupport& database = *DataBaseSupport::getInstance();
    const auto appendAfter = [&](int after) {
        // The last number that fits is 10,000,000: after 9,999,999 it is still given, after
        // 10,000,000 nothing is stored.
        const bool stored =
            after < MaxRecordNumber &&
            database.insertTableData({table, KeyColumn, std::to_string(after + 1)}, RecordColumn, record);
        return stored ? std::optional(after + 1) : std::nullopt;
    };

    // The remembered count is stale if the file was locked at launch, or another copy of the game has added to it.
    if (std::optional<int> number = appendAfter(last)) {
        return number;
    }
    // Say `last` is 7 while the table already goes up to 9. Once 8 has been refused, the highest
    // key is read again and the record goes in as 10.
    return createSudokuRecordTable(table) ? appendAfter(database.getHighestKey(table, MaxRecordNumber)) : std::nullopt;
}

std::vector<int> SudokuRecordDB::getSudokuRecordNumbers(SudokuType type, SudokuDifficulty difficulty) const {
    const std::string table = ConfigStringMgr::getTableNameOfSudokuRecord(type, difficulty);
    return _recordCountMap.contains(table) ? DataBaseSupport::getInstance()->getNumberKeys(table, MaxRecordNumber)
                                           : std::vector<int>();
}

std::optional<Bytes> SudokuRecordDB::getSudokuRecordData(SudokuType type, SudokuDifficulty difficulty,
                                                         int number) const {
    const std::string table = ConfigStringMgr::getTableNameOfSudokuRecord(type, difficulty);
    return DataBaseSupport::getInstance()->readTableData({table, KeyColumn, std::to_string(number)}, RecordColumn);
}

std::optional<GameRecord> SudokuRecordDB::getSudokuRecord(SudokuType type, SudokuDifficulty difficulty,
                                                          int number) const {
    const std::optional<Bytes> stored = getSudokuRecordData(type, difficulty, number);
    std::optional<GameRecord> record = stored ? GameRecord::fromStored(*stored) : std::nullopt;
    // A whole record may still belong elsewhere, so its own tag, mode, variant and difficulty must
    // fit the table it was read from.
    const bool ours = record && record->tag == RecordTag::Result && record->mode == SudokuGameMode::Practise &&
                      record->type == type && record->difficulty == difficulty;
    if (ours)
        return record;
    const char* why = !stored ? "it cannot be read" : !record ? "it is damaged" : "it is of another game";
    engine::logError("Refused record ", number, " of ", ConfigStringMgr::getTableNameOfSudokuRecord(type, difficulty),
                     ": ", why);
    return std::nullopt;
}

} // namespace tilvaro
