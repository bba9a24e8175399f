/*
 * Loads the collection pack once, at construction, and keeps two maps by type: the inflated
 * puzzles and the level reached. Lookups of puzzles read the first map, while progress goes
 * through the second and reaches the disk in `saveDataToDisk`. The time for the hardest puzzle is
 * a setting of its own that is saved as soon as it is set. The tools for adding a collection work
 * on the pack file and leave both maps as they are.
 */
#include "Generator/Packs/SudokuCollectionDataMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Generator/CollectionProgress.h"
#include "Generator/Packs/CollectionRecipes.h"
#include "Generator/Packs/CollectionRecord.h"
#include "Generator/SudokuMgr.h"

#include <algorithm>

namespace tilvaro {

SudokuCollectionDataMgr::SudokuCollectionDataMgr()
    : _hardestSpentTime(ConfigStringMgr::getKeyNameOfHardestSudokuSpentTime(), HardestSpentTimeRange) {
    init();
}

void SudokuCollectionDataMgr::init() {
    const Bytes pack = engine::files::read(CollectionPackName);
    const std::vector<CollectionRecord> records = CollectionRecord::readAll(pack);
    std::size_t read = 0;
    for (const CollectionRecord& record : records) {
        parseCollection(record);
        // Counts damaged collections too, as their records are whole. What is then missing from
        // the pack's size is a record cut short at the end.
        read += record.storedSize();
    }
    if (read != pack.size())
        engine::logError("Refused the end of ", CollectionPackName, " after its collection ", records.size(),
                         ": it is cut short");
}

void SudokuCollectionDataMgr::parseCollection(const CollectionRecord& record) {
    std::optional<Bytes> puzzles = record.puzzles();
    // Skips this collection alone; the others still load.
    if (!puzzles) {
        engine::logError("Refused the collection ", record.name, " of ", CollectionPackName, ": it is damaged");
        return;
    }
    const SudokuType type = getCollectionType(record.name);
    _collectionDataMap[type] = std::move(*puzzles);
    // Must follow the line above, because the level count that sets the range is worked out from
    // the stored puzzles.
    _curLevelMap.try_emplace(type, record.name + "_cur_level",
                             collections::storedLevelRange(getCollectionLevelCount(type)));
}

std::vector<SudokuType> SudokuCollectionDataMgr::getCollections() const {
    std::vector<SudokuType> types;
    types.reserve(_collectionDataMap.size());
    for (const auto& [type, puzzles] : _collectionDataMap)
        types.push_back(type);
    return types;
}

std::string SudokuCollectionDataMgr::getCollectionName(SudokuType type) {
    return ConfigStringMgr::getCollectionName(type);
}

SudokuType SudokuCollectionDataMgr::getCollectionType(std::string_view name) {
    return ConfigStringMgr::getCollectionType(name);
}

int SudokuCollectionDataMgr::getCollectionLevelCount(SudokuType type) const {
    const auto found = _collectionDataMap.find(type);
    // The division drops an incomplete puzzle at the end: 8100 to 8180 bytes all make 100 levels.
    return found != _collectionDataMap.end() ? static_cast<int>(found->second.size() / CellCount) : 0;
}

std::optional<Grid> SudokuCollectionDataMgr::getCollectionLevelData(SudokuType type, int level) const {
    if (level < 1 || level > getCollectionLevelCount(type))
        return std::nullopt;
    // Level 2 covers the bytes 81 to 161. The check above has made sure that the type is held, so
    // `at` finds it.
    const ByteView digits = ByteView(_collectionDataMap.at(type)).subspan(size_t{CellCount} * (level - 1), CellCount);
    // A byte above 9 is no digit, and makes this level unavailable but not its neighbours.
    if (std::ranges::max(digits) > GridSize)
        return std::nullopt;
    return toGrid(Cells(digits.begin(), digits.end()));
}

int SudokuCollectionDataMgr::getCollectionCurLevel(SudokuType type) const {
    const auto found = _curLevelMap.find(type);
    // A type that is not held, and a stored value below 1, both count as level 1.
    return found != _curLevelMap.end() ? std::max(found->second.getInt(), 1) : 1;
}

bool SudokuCollectionDataMgr::setCollectionCurLevel(SudokuType type, int level) {
    const auto found = _curLevelMap.find(type);
    // Progress only moves forward: with level 5 reached, 5 and 4 are refused and 6 is taken.
    if (found == _curLevelMap.end() || level <= getCollectionCurLevel(type))
        return false;
    found->second.setInt(level);
    return true;
}

std::optional<int> SudokuCollectionDataMgr::getHardestSpentTime() const {
    // Tells a puzzle never solved, which has no stored text, from one with a stored time of 0.
    return _hardestSpentTime.getCurData().empty() ? std::nullopt : std::optional(_hardestSpentTime.getInt());
}

void SudokuCollectionDataMgr::setHardestSpentTime(std::int64_t seconds) {
    _hardestSpentTime.setInt(seconds);
    _hardestSpentTime.saveData();
}

void SudokuCollectionDataMgr::saveDataToDisk() {
    for (auto& [type, level] : _curLevelMap)
        level.saveData();
    _hardestSpentTime.saveData();
}

Bytes SudokuCollectionDataMgr::generateEasyCollection() {
    // The qualified name picks the free function; without it, the call would find this member and
    // not compile with these arguments.
    return tilvaro::generateEasyCollection(SudokuMgr::getInstance()->getSudoku17Levels(), EasyCourse::FewerGivens);
}

bool SudokuCollectionDataMgr::addCollection(SudokuType type, ByteView puzzles) {
    const std::optional<CollectionRecord> record = CollectionRecord::make(getCollectionName(type), puzzles);
    // Nothing is written when no record can be made, for instance for a type whose name is empty.
    return record && addCollectionToFile(*record);
}

bool SudokuCollectionDataMgr::addCollectionToFile(const CollectionRecord& record) {
    const std::filesystem::path folder = engine::files::writableDirectory();
    // Starts from the pack as it can be read now, so the collections already in it are kept and
    // the new one comes last.
    Bytes pack = engine::files::read(CollectionPackName);
    record.appendTo(pack);
    return !folder.empty() && engine::files::write(folder / CollectionPackName, pack);
}

} // namespace tilvaro
