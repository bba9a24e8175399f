/*
 * Holds the last game of each variant and collection, uncompressed in memory and compressed in the
 * database. `initData` creates the slots and lets a worker fill a copy of them, which `adopt`
 * merges in. From then on `saveDataToDisk` writes the slots marked dirty, and a written slot
 * becomes clean only when its transaction commits. No slot is added or removed after `initData`,
 * which `adopt` and the commit callbacks rely on.
 */
#include "Core/Storage/SudokuRunningDataMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Storage/CompressSupport.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Tasks.h"

namespace tilvaro {

void SudokuRunningDataMgr::initData() {
    std::vector<SudokuType> types = ConfigStringMgr::getFullGameList();
    types.insert(types.end(), {SudokuType::Sudoku17, SudokuType::Hardest, SudokuType::CollectionEasy,
                               SudokuType::CollectionLockCandidates});
    for (const SudokuType type : types) {
        _slots.try_emplace(type);
    }

    // The worker fills a copy, so the two threads never share a slot.
    const auto loaded = std::make_shared<Slots>(_slots);
    // `getInstance` is called here and not on the worker, so the database object exists before the
    // reading starts.
    engine::tasks::run([database = DataBaseSupport::getInstance(), loaded] { readDataFromDisk(*database, *loaded); },
                       _lifetime.guard([this, loaded] { adopt(*loaded); }));
}

void SudokuRunningDataMgr::readDataFromDisk(const DataBaseSupport& database, Slots& slots) {
    for (auto& [type, slot] : slots) {
        const std::string key = ConfigStringMgr::getKeyNameOfRunningGameData(type);
        // A value too long to read has been named by the database already.
        const std::optional<Bytes> stored = database.readData(key);
        if (!stored) {
            continue;
        }
        std::optional<Bytes> record = CompressSupport::uncompressRecord(*stored);
        if (!record) {
            engine::logError("Refused the game in ", key, ": ",
                             CompressSupport::isCompressedRecord(*stored)
                                 ? "its stream is damaged, or holds more than " +
                                       std::to_string(CompressSupport::MaxRecordSize) + " bytes"
                                 : std::string("it is not compressed"));
            continue;
        }
        // The slot keeps what it read, but no page will take it.
        if (const std::optional<GameRecord> parsed = GameRecord::parse(*record);
            !record->empty() && (!parsed || parsed->tag == RecordTag::None)) {
            engine::logError("Refused the game in ", key, ": ",
                             parsed ? "it is neither a save nor a result" : "it is no whole record");
        }
        // An empty record gets here without a message, since it is what a cleared slot holds.
        slot.record = std::move(*record);
    }
}

void SudokuRunningDataMgr::adopt(Slots& loaded) {
    for (auto& [type, slot] : _slots) {
        // A dirty slot was changed while the worker was reading, so its record is newer than the
        // loaded one. No save can have cleaned it, because nothing is written before the load
        // ends.
        if (!slot.dirty) {
            slot = std::move(loaded.at(type));
        }
    }
    _bDataLoaded = true;
}

void SudokuRunningDataMgr::setSudokuRunningData(SudokuType type, ByteView record) {
    const auto found = _slots.find(type);
    if (found == _slots.end()) {
        return;
    }
    if (record.size() > CompressSupport::MaxRecordSize) {
        engine::logError("Refused to keep a game of ", record.size(), " bytes in ",
                         ConfigStringMgr::getKeyNameOfRunningGameData(type), ", more than ",
                         CompressSupport::MaxRecordSize);
        record = {};
    }
    Slot& slot = found->second;
    // The new slot is complete before the old one is overwritten, so `record` may be a view of
    // this slot's own bytes.
    slot = {Bytes(record.begin(), record.end()), true, slot.version + 1};
}

const Bytes& SudokuRunningDataMgr::getSudokuRunningData(SudokuType type) const {
    // Gives a type without a slot something to refer to that outlives the call.
    static const Bytes none;
    const auto found = _slots.find(type);
    return found == _slots.end() ? none : found->second.record;
}

std::optional<GameRecord> SudokuRunningDataMgr::getRunningRecord(SudokuType type) const {
    return GameRecord::parse(getSudokuRunningData(type));
}

std::optional<RunningData> SudokuRunningDataMgr::parseRunningData(ByteView record) {
    const std::optional<GameRecord> parsed = GameRecord::parse(record);
    // A solved game is a whole record too, but tagged as a result, so it gives nothing here.
    if (!parsed || parsed->tag != RecordTag::Save || !parsed->hasOnlyKnownBlocks()) {
        return std::nullopt;
    }
    const auto copyOf = [&parsed](std::string_view name) {
        const ByteView data = parsed->block(name);
        return Bytes(data.begin(), data.end());
    };
    return RunningData{copyOf(RecordBlock::Puzzle), copyOf(RecordBlock::Answer), copyOf(RecordBlock::Extra),
                       copyOf(RecordBlock::User)};
}

bool SudokuRunningDataMgr::saveDataToDisk() {
    DataBaseSupport& database = *DataBaseSupport::getInstance();
    bool allSaved = true;
    for (auto& [type, slot] : _slots) {
        if (!slot.dirty) {
            continue;
        }
        // Before the load ends nothing is compressed, so `written` is false, the slot stays dirty
        // and the caller is told that not all was saved.
        const std::optional<Bytes> stored = _bDataLoaded ? CompressSupport::compressRecord(slot.record) : std::nullopt;
        const bool written = stored && database.saveData(ConfigStringMgr::getKeyNameOfRunningGameData(type), *stored);
        if (written) {
            // If version 3 is written and the slot changes to version 4 before the commit, the two
            // differ and the slot stays dirty for the next save.
            database.whenCommitted([&slot, version = slot.version] { slot.dirty = slot.version != version; });
        }
        allSaved &= written;
    }
    return allSaved;
}

} // namespace tilvaro
