#pragma once

#include "Core/Singleton.h"
#include "Core/Storage/GameRecord.h"
#include "Engine/Base/Lifetime.h"

#include <map>

namespace tilvaro {

class DataBaseSupport;

/// The blocks of a saved game that a preview board shows. A block that the record lacks is empty.
struct RunningData {
    Bytes puzzle;
    Bytes answer;
    Bytes extra;
    Bytes user;
};

/// One slot for each variant and collection, holding its last game: unfinished (a save) or solved (a result).
///
/// The first use starts reading the slots in the background; until `isDataLoaded` they look empty.
class SudokuRunningDataMgr : public Singleton<SudokuRunningDataMgr> {
public:
    bool isDataLoaded() const { return _bDataLoaded; }

    /// Replaces the slot with a serialised record; no bytes empty it. A type without a slot is ignored, and a record
    /// longer than any that is read back empties it.
    void setSudokuRunningData(SudokuType type, ByteView record);

    /// The slot's serialised record; empty when it has none.
    const Bytes& getSudokuRunningData(SudokuType type) const;

    /// The slot's record; nothing when it is empty or damaged.
    std::optional<GameRecord> getRunningRecord(SudokuType type) const;

    /// Nothing unless the bytes are a whole save made of known blocks.
    static std::optional<RunningData> parseRunningData(ByteView record);

    /// Writes the slots that changed; those that fail, or whose transaction is rolled back, are tried again next time.
    /// Writes nothing before the load ends.
    bool saveDataToDisk();

private:
    friend Singleton;
    SudokuRunningDataMgr() { initData(); }

    void initData();

    struct Slot {
        Bytes record;
        bool dirty = false;
        int version = 0; ///< counts the changes, so that a late commit does not clean a newer record
    };
    using Slots = std::map<SudokuType, Slot>;

    static void readDataFromDisk(const DataBaseSupport& database, Slots& slots);
    void adopt(Slots& loaded);

    Slots _slots;
    bool _bDataLoaded = false;
    engine::Lifetime _lifetime;
};

} // namespace tilvaro
