/*
 * Exercises the stores behind a player's progress: running games, best scores, settings and the
 * history of results. Many tests write through the singletons, save, call relaunch() and read the
 * values back, so what counts is what reached the database. Others hold lockDatabase() over part
 * of a test to make writes or reads fail, then check that nothing is lost or overwritten
 * afterwards. The fixture's accessors look their singleton up anew on each call, so they can be
 * used across a relaunch.
 */
#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/SaveCoreData.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Storage/CompressSupport.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/ScoreMgr.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Storage/SudokuRunningDataMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Tasks.h"
#include "Tests/Support/Core/Installation.h"

#include <gmock/gmock.h>

#include <random>
#include <thread>

namespace tilvaro {
namespace {

using enum SudokuType;
using enum SudokuDifficulty;

class Stores : public testing::Test, protected test::Installation {
protected:
    static DataBaseSupport& database() { return *DataBaseSupport::getInstance(); }
    static SudokuRecordDB& history() { return *SudokuRecordDB::getInstance(); }

    // Runs the queued tasks to their end, so that the store has finished loading. A test that
    // needs it while still loading calls getInstance() itself.
    static SudokuRunningDataMgr& slots() {
        SudokuRunningDataMgr* store = SudokuRunningDataMgr::getInstance();
        engine::tasks::finishAll();
        return *store;
    }

    // Registers the standard score on each call, so that it is known after a relaunch too. Passing
    // false makes the lower value win; registering again keeps the best so far.
    static ScoreMgr& scores() {
        ScoreMgr::getInstance()->initScore(ScoreMgr::getScoreID(Standard), false);
        return *ScoreMgr::getInstance();
    }

    static std::int64_t bestTime() { return scores().getBestScore("challenge_SudokuStandard").score; }

    /// Keeps a result and writes it, as the end of a game does.
    static bool record(SudokuType type, SudokuDifficulty difficulty, const Bytes& result) {
        // A refused result ends here without a write, so false can mean a refusal as well as a
        // failed write.
        return history().saveSudokuRecordData(type, difficulty, result) && history().saveDataToDisk();
    }
};

TEST_F(Stores, TheSaveAfterALockedOneStoresEverything) {
    slots().setSudokuRunningData(Killer, Bytes{1, 2, 3});
    scores().submitScore(Standard, 250);
    SettingMgr::getInstance()->setHighlightArea(false);
    PlatformSupport::getInstance()->setGameRunning(true);
    {
        // Held to the closing brace. What is changed under the lock cannot be written yet and must
        // stay pending.
        const auto lock = lockDatabase();
        EXPECT_FALSE(record(Standard, Expert, Bytes{7}));
        EXPECT_FALSE(SoundMgr::getInstance()->enableSound(false));
        VibrateMgr::getInstance()->enableVibrate(false);
        PlatformSupport::getInstance()->agreePrivacy();
        EXPECT_FALSE(saveCoreData());
    }
    // Ring is set inside the callback and no later save follows, so this save has to include what
    // its callback changes.
    EXPECT_TRUE(saveCoreData([] { slots().setSudokuRunningData(Ring, Bytes{4}); }));

    relaunch();
    EXPECT_EQ(slots().getSudokuRunningData(Killer), (Bytes{1, 2, 3}));
    EXPECT_EQ(slots().getSudokuRunningData(Ring), Bytes{4});
    EXPECT_EQ(bestTime(), 250);
    EXPECT_FALSE(SettingMgr::getInstance()->isHighlightArea());
    EXPECT_TRUE(PlatformSupport::getInstance()->isGameRunning());
    EXPECT_TRUE(PlatformSupport::getInstance()->isPrivacyAgreed());
    EXPECT_FALSE(SoundMgr::getInstance()->isSoundEnable());
    EXPECT_FALSE(VibrateMgr::getInstance()->isVibrateEnable());
    EXPECT_EQ(history().getSudokuRecordData(Standard, Expert, 1), Bytes{7});
}

TEST_F(Stores, ASaveWritesOnlyWhatChanged) {
    slots().setSudokuRunningData(Killer, Bytes{1});
    scores().submitScore(Standard, 250);
    SettingMgr::getInstance()->setHighlightArea(false);
    ASSERT_TRUE(saveCoreData());
    EXPECT_EQ(database().getTableRowCount("Data_table"), 1);

    scores().submitScore(Standard, 250);
    SettingMgr::getInstance()->setHighlightArea(true);
    SettingMgr::getInstance()->setHighlightArea(false);
    // With the file locked a write would fail and turn the result false, so true means that
    // nothing was left to write.
    const auto lock = lockDatabase();
    EXPECT_TRUE(saveCoreData());
}

TEST_F(Stores, ASlotHoldsTheLargestIncompressibleGameAndRefusesALargerOne) {
    Bytes noise(CompressSupport::MaxRecordSize);
    std::ranges::generate(noise, std::mt19937());
    slots().setSudokuRunningData(Sudoku17, noise);
    // One byte beyond the limit, which Hardest must refuse. The pop_back() below restores the
    // accepted bytes for the comparison.
    noise.push_back(0);
    std::vector<std::string> log;
    engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
    slots().setSudokuRunningData(Hardest, noise);
    engine::setLogSink({});
    slots().setSudokuRunningData(X, Bytes{1});
    slots().setSudokuRunningData(CollectionFourEmpty, Bytes{1});
    ASSERT_TRUE(slots().saveDataToDisk());
    slots().setSudokuRunningData(X, {});
    ASSERT_TRUE(slots().saveDataToDisk());

    relaunch();
    noise.pop_back();
    EXPECT_TRUE(slots().getSudokuRunningData(Sudoku17) == noise);
    EXPECT_TRUE(slots().getSudokuRunningData(Hardest).empty());
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("SudokuHardest_running_game_data")));
    EXPECT_TRUE(slots().getSudokuRunningData(X).empty());
    EXPECT_TRUE(slots().getSudokuRunningData(CollectionFourEmpty).empty());
}

TEST_F(Stores, ADamagedSlotIsRefusedAndSparesTheOthers) {
    GameRecord game;
    game.tag = RecordTag::Save;
    game.setBlock(RecordBlock::Puzzle, Bytes(324, 1));
    Bytes flipped = game.toStored();
    flipped[flipped.size() - 6] ^= 0x55;
    // The rows go straight into the database before this test first calls slots(), so that loading
    // meets them: a changed byte, the serialize() form instead of toStored(), a lone byte and an
    // intact game.
    database().saveData("SudokuStandard_running_game_data", flipped);
    database().saveData("SudokuX_running_game_data", game.serialize());
    database().saveData("SudokuWindow_running_game_data", Bytes{'c'});
    database().saveData("SudokuKiller_running_game_data", game.toStored());

    for (const SudokuType type : {Standard, X, Window}) {
        EXPECT_TRUE(slots().getSudokuRunningData(type).empty());
    }
    EXPECT_EQ(slots().getRunningRecord(Killer), game);
    ASSERT_TRUE(saveCoreData());
    // Reading a damaged slot as empty must not count as a change, or the save would have replaced
    // the stored bytes.
    EXPECT_EQ(database().readData("SudokuStandard_running_game_data"), flipped);
}

TEST_F(Stores, ASlotSetWhileLoadingWinsAndIsSavedAfterwards) {
    slots().setSudokuRunningData(X, Bytes{1});
    ASSERT_TRUE(saveCoreData());
    relaunch();

    // Fetched without slots(), the store still has its load queued. The value 2 has to survive
    // that load, which brings the older 1.
    SudokuRunningDataMgr* loading = SudokuRunningDataMgr::getInstance();
    loading->setSudokuRunningData(X, Bytes{2});
    EXPECT_FALSE(loading->isDataLoaded());
    // Saving is refused until loading ends; slots() on the next line finishes it, and the save
    // succeeds.
    EXPECT_FALSE(loading->saveDataToDisk());
    EXPECT_TRUE(slots().saveDataToDisk());

    relaunch();
    EXPECT_EQ(slots().getSudokuRunningData(X), Bytes{2});
}

TEST_F(Stores, TheClassicLookKeepsTheSmallBoardsGames) {
    ASSERT_TRUE(record(Sudoku8, Easy, Bytes{1}));
    SettingMgr::getInstance()->setCurTheme(AppTheme::Classic);
    ASSERT_TRUE(saveCoreData());

    relaunch();
    slots().setSudokuRunningData(Sudoku8, Bytes{8});
    EXPECT_EQ(slots().getSudokuRunningData(Sudoku8), Bytes{8});
    // A further game under the classic look must not take the place of record 1 from before.
    EXPECT_TRUE(record(Sudoku8, Easy, Bytes{2}));
    EXPECT_EQ(history().getSudokuRecordData(Sudoku8, Easy, 1), Bytes{1});
}

TEST_F(Stores, TheHistoryIsNumberedOnAcrossLaunchesAndFailures) {
    for (std::uint8_t number = 1; number <= 10; ++number) {
        ASSERT_TRUE(record(Jigsaw, Hard, Bytes{number}));
    }
    relaunch();
    EXPECT_EQ(history().getSudokuRecordCount(Jigsaw, Hard), 10);
    EXPECT_EQ(history().getSudokuRecordCount(Jigsaw, Easy), 0);
    {
        const auto lock = lockDatabase();
        // Both results fail to be written but keep their numbers, 11 and 12; the next successful
        // save writes them along with 13.
        EXPECT_FALSE(record(Jigsaw, Hard, Bytes{11}));
        EXPECT_FALSE(record(Jigsaw, Hard, Bytes{12}));
    }
    EXPECT_TRUE(record(Jigsaw, Hard, Bytes{13}));
    for (std::uint8_t number = 11; number <= 13; ++number) {
        EXPECT_EQ(history().getSudokuRecordData(Jigsaw, Hard, number), Bytes{number});
    }
    EXPECT_FALSE(history().getSudokuRecordData(Jigsaw, Hard, 0));
    EXPECT_FALSE(history().getSudokuRecordData(Jigsaw, Hard, 14));

    EXPECT_FALSE(history().saveSudokuRecordData(Sudoku17, Easy, Bytes{1}));
    EXPECT_FALSE(history().saveSudokuRecordData(Standard, Generated, Bytes{1}));
    EXPECT_FALSE(history().getSudokuRecordData(Sudoku17, Easy, 1));
}

TEST_F(Stores, AStaleCountNeverCostsARecord) {
    ASSERT_TRUE(record(X, Easy, Bytes{1}));
    // Puts the count behind the records: 0 while record 1 exists. Counting on from 0 would
    // overwrite that record, so the next result has to become number 2.
    ASSERT_TRUE(history().setSudokuRecordCount(X, Easy, 0));
    EXPECT_TRUE(record(X, Easy, Bytes{2}));
    EXPECT_EQ(history().getSudokuRecordCount(X, Easy), 2);
    EXPECT_EQ(history().getSudokuRecordData(X, Easy, 1), Bytes{1});
}

TEST_F(Stores, TheHistoryRecoversFromAFileLockedAtTheFirstLaunch) {
    {
        const auto lock = lockDatabase();
        history();
    }
    EXPECT_TRUE(record(X, Easy, Bytes{1}));
}

TEST_F(Stores, ALaunchSitsOutAnotherProcessThatHoldsTheFile) {
    ASSERT_TRUE(database().setKeyValue("app_running_times", "7"));
    relaunch();
    for (const char* step : {"opening", "reading"}) {
        // The capture takes the lock in the test's own thread before the rival starts, so the read
        // below is certain to meet it. The rival lets go after 300 ms, and the jthread joins at
        // the end of each pass.
        std::jthread rival([lock = lockDatabase(Lock::Everything)]() mutable {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            lock.reset();
        });
        EXPECT_EQ(database().getKeyValue("app_running_times"), "7") << step;
    }
    EXPECT_TRUE(database().setKeyValue("app_running_times", "8"));
}

TEST_F(Stores, ARunThatCouldNotReadNeverSavesOverTheProgress) {
    PlatformSupport::getInstance();
    slots().setSudokuRunningData(Killer, Bytes{1});
    scores().submitScore(Standard, 250);
    ASSERT_TRUE(saveCoreData());

    // The first pass meets the lock when opening the database; the second opens it beforehand, so
    // that reading is what fails.
    for (const bool lockedOnceOpen : {false, true}) {
        relaunch();
        if (lockedOnceOpen) {
            database();
        }
        {
            const auto lock = lockDatabase(Lock::Everything);
            PlatformSupport::getInstance();
            // Worse than the stored 250, but a store that could not read 250 would take 900 for
            // the best.
            scores().submitScore(Standard, 900);
        }
        slots().setSudokuRunningData(Killer, Bytes{2});
        // The lock is gone by now, yet the save must fail: this run does not know the stored
        // progress, and writing 900 or the new Killer game would destroy it.
        EXPECT_FALSE(saveCoreData());
        if (lockedOnceOpen) {
            EXPECT_FALSE(PlatformSupport::getInstance()->isFirstLaunch());
            EXPECT_TRUE(record(X, Easy, Bytes{1}));
        }

        relaunch();
        EXPECT_EQ(bestTime(), 250);
        EXPECT_EQ(slots().getSudokuRunningData(Killer), Bytes{1});
    }
}

TEST_F(Stores, OnlyABetterScoreCounts) {
    for (const auto& [time, best] : {std::pair{300, 300}, {320, 300}, {250, 250}}) {
        scores().submitScore(Standard, time);
        EXPECT_EQ(bestTime(), best);
    }
    // With true the higher value wins, so 5, 9, 7 leaves 9. An id without initScore() keeps no
    // score and reads as 0.
    scores().initScore("points", true);
    for (const int points : {5, 9, 7}) {
        scores().submitScore("points", points);
        scores().submitScore("unregistered", points);
    }
    EXPECT_EQ(scores().getBestScore("points").score, 9);
    EXPECT_EQ(scores().getBestScore("unregistered").score, 0);
}

TEST_F(Stores, ASceneReloadKeepsScoresEvenWhileTheFileIsLocked) {
    scores().submitScore(Standard, 250);
    ThemeMgr::releaseSceneServices();
    EXPECT_EQ(database().getKeyValue("high_score_challenge_SudokuStandard"), "250");

    scores().submitScore(Standard, 200);
    // The release cannot write 200 while this lock holds, so the score has to survive in memory;
    // otherwise the stored 250 would come back.
    const auto lock = lockDatabase();
    ThemeMgr::releaseSceneServices();
    EXPECT_EQ(bestTime(), 200);
}

} // namespace
} // namespace tilvaro
