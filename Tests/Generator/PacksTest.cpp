/*
 * Tests the packs of ready-made puzzles: what the shipped files contain, how progress is stored,
 * and what is left when a file is missing or damaged. Levels are fetched through the manager like
 * other puzzles, while collections and their progress are also asked for directly. The managers
 * keep what they have read, so a test that changes a file or wants stored progress read back calls
 * relaunch first.
 */
#include "Core/Storage/CompressSupport.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Generator/Packs/CollectionRecipes.h"
#include "Generator/Packs/CollectionRecord.h"
#include "Generator/Packs/Sudoku17Pack.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "Solver/SudokuSolver.h"
#include "Tests/Generator/ManagerFixture.h"
#include "Tests/Support/Reference/ReferenceSolver.h"

#include <gmock/gmock.h>

#include <set>

namespace tilvaro::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum SudokuType;

SudokuCollectionDataMgr& collections() {
    return *SudokuCollectionDataMgr::getInstance();
}

/// The givens of the first, eleventh, twelfth, thirteenth and last of a hundred puzzles that singles solve.
std::vector<int> courseOf(const Bytes& collection) {
    std::vector<int> givens;
    // A collection is bare puzzles, one byte for a cell, 81 bytes each.
    for (auto first = collection.begin(); first != collection.end(); first += CellCount) {
        Grid grid = toGrid(Cells(first, first + CellCount));
        // Counted before solving, because autoSolveByBasic fills the grid in place.
        givens.push_back(countFilled(grid));
        EXPECT_TRUE(SudokuSolver().autoSolveByBasic(grid));
    }
    // With any other number of puzzles the full list goes back, so the comparison fails and shows
    // it.
    return givens.size() == 100 ? std::vector{givens[0], givens[10], givens[11], givens[12], givens[99]} : givens;
}

using ShippedPacks = ManagerFixture;

TEST_F(ShippedPacks, ServeTheirLevelsWithTheOnlyAnswer) {
    // The first request is made before the manager is ready.
    for (const auto& [type, level, givens] : {std::tuple{Sudoku17, 1, 17},
                                              {Sudoku17, 49'151, 17},
                                              {Hardest, 0, 21},
                                              {CollectionEasy, 1, 56},
                                              {CollectionEasy, 100, 17}}) {
        const PuzzleData data = fetchLevel(type, level);
        ASSERT_FALSE(data.empty());
        const Grid puzzle = toGrid(valuesOf(data.puzzle));
        EXPECT_EQ(countFilled(puzzle), givens);
        EXPECT_EQ(reference::countSolutions(puzzle), 1);
        EXPECT_EQ(reference::solve(puzzle), toGrid(valuesOf(data.answer)));
    }
    // Levels of these packs run from 1 to their count; just outside that range the result is empty
    // data, not the nearest level.
    for (const auto& [type, level] :
         {std::pair{Sudoku17, 0}, {Sudoku17, 49'152}, {CollectionEasy, 101}, {CollectionLockCandidates, -1}})
        EXPECT_TRUE(fetchLevel(type, level).empty());
}

TEST_F(ShippedPacks, HoldWhatTheirNamesPromise) {
    const std::vector<Grid> levels = readyManager().getSudoku17Levels();
    // A set drops duplicates, so its size proves that all the levels differ.
    EXPECT_EQ(std::set(levels.begin(), levels.end()).size(), 49'151);
    // Players' progress is stored by level, so the forms that the packer draws must never change.
    EXPECT_EQ(toString(levels.back()),
              "000002060700000004010080000609000030005030000000100000040000801000700000000006000");

    EXPECT_THAT(collections().getCollections(), ElementsAre(Hardest, CollectionEasy, CollectionLockCandidates));
    EXPECT_EQ(collections().getCollectionLevelCount(CollectionLockCandidates), 100);
    for (int level = 1; level <= 100; ++level) {
        Grid easy = collections().getCollectionLevelData(CollectionEasy, level).value();
        EXPECT_TRUE(SudokuSolver().autoSolveByBasic(easy)) << level;
        const Grid locked = collections().getCollectionLevelData(CollectionLockCandidates, level).value();
        EXPECT_TRUE(isLockedCandidatesPuzzle(locked)) << level;
    }
    // Shows that the check can also say no; otherwise the loop above would prove nothing.
    EXPECT_FALSE(isLockedCandidatesPuzzle(collections().getCollectionLevelData(CollectionEasy, 100).value()));
}

TEST_F(ShippedPacks, SeedNewEntryLevelCollections) {
    const std::vector<Grid> seeds = readyManager().getSudoku17Levels();
    // The default course starts with many givens and ends with 17.
    EXPECT_THAT(courseOf(SudokuCollectionDataMgr::generateEasyCollection()), ElementsAre(56, 46, 46, 45, 17));
    // The other course runs the opposite way, from 25 givens up to 79.
    EXPECT_THAT(courseOf(generateEasyCollection(seeds, EasyCourse::MoreGivens)), ElementsAre(25, 35, 35, 36, 79));
    // A hundred levels need a hundred seeds; with 99 the result is empty rather than a shorter
    // collection.
    EXPECT_THAT(generateEasyCollection(std::span(seeds).first(99), EasyCourse::MoreGivens), IsEmpty());
}

TEST_F(ShippedPacks, CollectionProgressOnlyRisesAndSurvivesARestart) {
    EXPECT_EQ(collections().getCollectionCurLevel(CollectionEasy), 1);
    // The level is already 1, and staying in place is not progress.
    EXPECT_FALSE(collections().setCollectionCurLevel(CollectionEasy, 1));
    // 2 would be a rise, but this collection is not in the pack.
    EXPECT_FALSE(collections().setCollectionCurLevel(CollectionFourEmpty, 2));
    EXPECT_TRUE(collections().setCollectionCurLevel(CollectionEasy, 2));
    collections().saveDataToDisk();
    Installation::relaunch();
    EXPECT_EQ(collections().getCollectionCurLevel(CollectionEasy), 2);
    // The saved progress of one collection leaves the other at its starting level.
    EXPECT_EQ(collections().getCollectionCurLevel(CollectionLockCandidates), 1);
}

TEST_F(ShippedPacks, ProgressMadeWhileTheFileWasLockedIsStoredByTheNextSave) {
    EXPECT_FALSE(collections().getHardestSpentTime());
    {
        // The lock is held until the end of the block, so the save inside it meets a locked file.
        const auto lock = installation.lockDatabase();
        collections().setHardestSpentTime(4321);
        collections().setCollectionCurLevel(CollectionLockCandidates, 3);
        collections().saveDataToDisk();
    }
    // Nothing has changed since the failed save, so this one writes only if the earlier changes
    // are still marked as unsaved.
    collections().saveDataToDisk();
    Installation::relaunch();
    EXPECT_EQ(collections().getHardestSpentTime(), 4321);
    EXPECT_EQ(collections().getCollectionCurLevel(CollectionLockCandidates), 3);
}

/// Takes its assets from the empty data directory.
class OwnPacks : public ManagerFixture {
protected:
    // The base class has set up its installation by now, and _assets, a member, has already taken
    // the shipped root, so both are settled before the root is switched.
    OwnPacks() { engine::files::setAssetRoot(engine::files::writableDirectory()); }
    // The asset root is global; left as it is, later tests would look for their packs in the wrong
    // place.
    ~OwnPacks() override { engine::files::setAssetRoot(_assets); }

    static void install(std::string_view name, ByteView bytes) {
        // Drops the managers that have already read the old pack, so that the next request reads
        // the new one.
        Installation::relaunch();
        ASSERT_TRUE(engine::files::write(engine::files::writableDirectory() / name, bytes));
    }

    const std::filesystem::path _assets = engine::files::assetRoot();
};

TEST_F(OwnPacks, AMissingOrDamagedSudoku17PackServesNothing) {
    EXPECT_TRUE(fetchLevel(Sudoku17, 1).empty());
    // A missing pack must not keep the manager from becoming ready for other requests.
    EXPECT_TRUE(readyManager().isSudokuMgrReady());

    const Bytes file = engine::files::read(_assets / Sudoku17Pack::FileName);
    Bytes records = CompressSupport::dataUncompress(file).value();
    // 49,151 levels of 34 bytes: 17 givens, each a byte for the cell and one for the digit.
    ASSERT_EQ(records.size(), 1'671'134);
    // The first file is cut off within the compressed stream. The second unpacks without trouble
    // but holds a single record, so the amount of data has to be checked as well.
    for (const Bytes& damaged :
         {Bytes(file.begin(), file.end() - 100), CompressSupport::dataCompress2(ByteView(records).first(34)).value()}) {
        install(Sudoku17Pack::FileName, damaged);
        EXPECT_TRUE(fetchLevel(Sudoku17, 1).empty());
        EXPECT_EQ(readyManager().getSudoku17LevelCount(), 0);
    }

    // These changes spoil one record each, at offsets 0, 34 and 68, which are levels 1, 2 and 3.
    // Level 4 is intact and must still be served: a bad record costs its own level, not the pack.
    records[0] = 81;                          // no cell
    records[34 + 1] = 10;                     // no digit
    std::fill_n(records.begin() + 68, 34, 0); // an empty grid
    install(Sudoku17Pack::FileName, CompressSupport::dataCompress2(records, 1).value());
    for (const int level : {1, 2, 3, 4})
        EXPECT_EQ(fetchLevel(Sudoku17, level).empty(), level < 4) << level;
}

TEST_F(OwnPacks, ADamagedCollectionIsLeftOutAndTheOthersAreRead) {
    EXPECT_THAT(collections().getCollections(), IsEmpty());

    std::vector records = CollectionRecord::readAll(engine::files::read(_assets / CollectionPackName));
    ASSERT_EQ(records.size(), 3);
    // Flips one bit of the first collection's payload while the rest of its record stays as it
    // was, so the two no longer match.
    records[0].payload[10] ^= 1;
    Bytes pack;
    for (const CollectionRecord& record : records)
        record.appendTo(pack);
    // Cuts the last byte off the third collection, which leaves the second as the only whole one.
    pack.pop_back();
    install(CollectionPackName, pack);
    std::vector<std::string> log;
    // Set after install and before the next call to collections(), because that call reads the
    // pack and writes the messages.
    engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
    EXPECT_THAT(collections().getCollections(), ElementsAre(CollectionEasy));
    // The sink refers to the local log, so it must be taken out before the test returns.
    engine::setLogSink({});
    EXPECT_TRUE(fetchLevel(CollectionLockCandidates, 1).empty());
    // The damaged collection still counts in the numbering: the cut comes after collection 2,
    // although just one was kept.
    EXPECT_THAT(log, UnorderedElementsAre("Refused the end of " + std::string(CollectionPackName) +
                                              " after its collection 2: it is cut short",
                                          "Refused the collection " + records[0].name + " of " +
                                              std::string(CollectionPackName) + ": it is damaged"));
}

TEST_F(OwnPacks, AnAddedCollectionIsReadBackAndAFailureReported) {
    const Grid puzzle = reference::randomMinimalPuzzles(1, 1).front().givens;
    Bytes puzzles = packValues<std::uint8_t>(toCells(puzzle));
    // Makes one puzzle, one empty grid and 50 stray bytes. 212 bytes hold two whole grids, so the
    // count below is 2 and the rest is dropped.
    puzzles.resize(2 * CellCount + 50);
    ASSERT_TRUE(SudokuCollectionDataMgr::addCollection(CollectionEasy, puzzles));
    // Added second but listed first below: the order does not follow the order of adding.
    ASSERT_TRUE(SudokuCollectionDataMgr::addCollection(Hardest, puzzles));
    EXPECT_THAT(collections().getCollections(), ElementsAre(Hardest, CollectionEasy));
    EXPECT_EQ(collections().getCollectionLevelCount(CollectionEasy), 2);
    EXPECT_EQ(collections().getCollectionLevelData(CollectionEasy, 1), puzzle);
    EXPECT_TRUE(fetchLevel(CollectionEasy, 2).empty()) << "an empty grid is no puzzle";

    // Standard is a type of puzzle, not a collection.
    EXPECT_FALSE(SudokuCollectionDataMgr::addCollection(Standard, puzzles));
    EXPECT_FALSE(SudokuCollectionDataMgr::addCollection(CollectionEasy, Bytes(8100))) << "would not be read back";
    // With its directory gone the pack cannot be written. This comes last, as nothing can be
    // stored afterwards.
    std::filesystem::remove_all(engine::files::writableDirectory());
    EXPECT_FALSE(SudokuCollectionDataMgr::addCollection(CollectionEasy, puzzles));
}

} // namespace
} // namespace tilvaro::test
