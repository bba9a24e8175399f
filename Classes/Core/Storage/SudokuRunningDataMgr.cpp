#include "Core/Storage/SudokuRunningDataMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Storage/CompressSupport.h"
#include "Core/Storage/DataBaseSupport.h"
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
    engine::tasks::run([database = DataBaseSupport::getInstance(), loaded] { readDataFromDisk(*database, *loaded); },
                       _lifetime.guard([this, loaded] { adopt(*loaded); }));
}

void SudokuRunningDataMgr::readDataFromDisk(const DataBaseSupport& database, Slots& slots) {
    for (auto& [type, slot] : slots) {
        if (const auto stored = database.readData(ConfigStringMgr::getKeyNameOfRunningGameData(type))) {
            slot.record = CompressSupport::uncompressRecord(*stored).value_or(Bytes());
        }
    }
}

void SudokuRunningDataMgr::adopt(Slots& loaded) {
    for (auto& [type, slot] : _slots) {
        if (!slot.dirty) {
            slot = std::move(loaded.at(type));
        }
    }
    _bDataLoaded = true;
}

void SudokuRunningDataMgr::setSudokuRunningData(SudokuType type, ByteView record) {
    if (const auto found = _slots.find(type); found != _slots.end()) {
        found->second = {Bytes(record.begin(), record.end()), true};
    }
}

const Bytes& SudokuRunningDataMgr::getSudokuRunningData(SudokuType type) const {
    static const Bytes none;
    const auto found = _slots.find(type);
    return found == _slots.end() ? none : found->second.record;
}

std::optional<GameRecord> SudokuRunningDataMgr::getRunningRecord(SudokuType type) const {
    return GameRecord::parse(getSudokuRunningData(type));
}

std::optional<RunningData> SudokuRunningDataMgr::parseRunningData(ByteView record) {
    const std::optional<GameRecord> parsed = GameRecord::parse(record);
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
    bool allSaved = true;
    for (auto& [type, slot] : _slots) {
        if (slot.dirty && _bDataLoaded) {
            const std::string key = ConfigStringMgr::getKeyNameOfRunningGameData(type);
            const std::optional<Bytes> stored = CompressSupport::compressRecord(slot.record);
            slot.dirty = !(stored && DataBaseSupport::getInstance()->saveData(key, *stored));
        }
        allSaved &= !slot.dirty;
    }
    return allSaved;
}

} // namespace tilvaro
