#pragma once

#include "Core/Grid/Grid.h"
#include "Core/Names.h"
#include "Core/Settings/ConfigData.h"
#include "Core/Singleton.h"
#include "Core/Storage/Bytes.h"

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvaro {

struct CollectionRecord;

/// The collections of fixed puzzles in "collection.db", and the level that the player has reached in each.
///
/// The puzzles never change after construction, so any thread may read them. The levels are for the main thread.
class SudokuCollectionDataMgr : public Singleton<SudokuCollectionDataMgr> {
public:
    /// The types held, ascending.
    std::vector<SudokuType> getCollections() const;

    static std::string getCollectionName(SudokuType type);
    static SudokuType getCollectionType(std::string_view name);

    /// No collection has a description yet.
    static std::string getCollectionDesc(SudokuType /*type*/) { return {}; }

    /// 0 for a type that is not held.
    int getCollectionLevelCount(SudokuType type) const;

    /// The puzzle of a level from 1 to the level count.
    std::optional<Grid> getCollectionLevelData(SudokuType type, int level) const;

    /// The level that the player has reached, from 1.
    int getCollectionCurLevel(SudokuType type) const;

    /// Raises the level reached; false when it is that high already, or the type is not held.
    bool setCollectionCurLevel(SudokuType type, int level);

    /// The seconds that the hardest puzzle took when it was last solved.
    std::optional<int> getHardestSpentTime() const;
    /// Takes effect and is stored at once.
    void setHardestSpentTime(std::int64_t seconds);

    /// Writes the progress that changed; what fails is tried again next time.
    void saveDataToDisk();

    /// A tool: a hundred puzzles of 81 bytes that singles solve, from 56 givens down to 17. Empty unless the puzzle
    /// manager is ready.
    static Bytes generateEasyCollection();

    /// A tool: writes the pack, with one more collection of 81-byte puzzles, to the writable directory.
    static bool addCollection(SudokuType type, ByteView puzzles);
    static bool addCollectionToFile(const CollectionRecord& record);

private:
    friend Singleton;

    SudokuCollectionDataMgr();

    void init();
    void parseCollection(const CollectionRecord& record);

    /// The seconds of a game, as its clock counts them; a first launch has solved nothing.
    static constexpr NumberRange HardestSpentTimeRange{.least = 0, .most = std::numeric_limits<std::int32_t>::max()};

    std::map<SudokuType, Bytes> _collectionDataMap;
    std::map<SudokuType, ConfigData> _curLevelMap;
    ConfigData _hardestSpentTime;
};

} // namespace tilvaro
