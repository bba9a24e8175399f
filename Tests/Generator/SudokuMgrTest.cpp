/*
 * Tests how puzzle requests and collection progress behave around the manager's background worker.
 * A request returns a ticket at once, the puzzle is made on the worker, and finishAll() waits for
 * the work and lets the callbacks run, so results are examined after it. The progress tests write
 * a setting, relaunch to drop what is in memory, and see what the next launch reads from storage.
 */
#include "Core/Settings/ConfigData.h"
#include "Core/SudokuSkillType.h"
#include "Engine/Base/Log.h"
#include "Generator/CollectionProgress.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "Tests/Generator/ManagerFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace tilvaro::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PuzzleRequest Quick{SudokuType::Standard, SudokuDifficulty::Easy};

/// The solver never needs so large a fish, so only being stopped ends this search.
constexpr PuzzleRequest Endless{SudokuType::Standard, SudokuDifficulty::Unrated, SudokuGameMode::Training,
                                static_cast<int>(SudokuSkillType::Fish7)};

// Records the callbacks in order of arrival, with a mark on empty results, so a test can tell a
// callback that stayed silent from one that brought nothing.
class Requests : public ManagerFixture {
protected:
    GenerationTicket ask(const PuzzleRequest& request, const std::string& name) {
        return SudokuMgr::getInstance()->generateSudoku(request, [this, name](const PuzzleData& data) {
            arrived.push_back(data.empty() ? name + " (empty)" : name);
        });
    }

    /// Returns once the worker is, most likely, deep in the request.
    GenerationTicket start(const PuzzleRequest& request) {
        // Waits for the manager to be ready first, so that the short sleep below is spent on the
        // request and not on loading.
        readyManager();
        GenerationTicket ticket = ask(request, "started");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return ticket;
    }

    std::vector<std::string> arrived;
};

TEST_F(Requests, OfTwoOnlyTheSecondArrives) {
    // The first request is tried both as one that may be finished already, its result waiting for
    // delivery, and as one that must be interrupted. Its callback must stay silent in both cases.
    for (const PuzzleRequest& request : {Quick, Endless}) {
        const GenerationTicket first = start(request);
        const GenerationTicket second = ask(Quick, "second");
        EXPECT_FALSE(first.isPending());
        EXPECT_TRUE(second.isPending());
        engine::tasks::finishAll();
        EXPECT_FALSE(second.isPending());
    }
    EXPECT_THAT(arrived, ElementsAre("second", "second"));
}

TEST_F(Requests, ARequesterThatLeavesCancelsOnlyItsOwn) {
    GenerationTicket leaving = ask(Quick, "leaving");
    const GenerationTicket staying = ask(Quick, "staying");
    // This ticket was already replaced by the second request, so cancelling it must not touch the
    // one now running.
    leaving.cancelGenerateSudoku();
    engine::tasks::finishAll();
    EXPECT_THAT(arrived, ElementsAre("staying"));
}

TEST_F(Requests, EveryWayOfLeavingSilencesTheCallbackAndFreesTheWorker) {
    const std::vector<std::function<void(GenerationTicket&)>> ways{
        [](GenerationTicket& ticket) { ticket.cancelGenerateSudoku(); },
        [](GenerationTicket& ticket) { ticket = {}; },
        [](GenerationTicket& ticket) { const GenerationTicket dying = std::move(ticket); },
        [](GenerationTicket& /*ticket*/) { SudokuMgr::destroyInstance(); },
        [](GenerationTicket& /*ticket*/) { engine::tasks::shutDown(); },
    };
    for (const auto& leave : ways) {
        GenerationTicket ticket = start(Endless);
        leave(ticket);
        // The endless search doesn't finish by itself, so this returns only if leaving really
        // stopped the worker. The ticket is still in scope here, so its destructor can't do that
        // job instead.
        engine::tasks::finishAll();
    }
    // Uses a request that ends by itself, because this call is only expected to silence the
    // callback.
    GenerationTicket forgotten = start(Quick);
    forgotten.cancelGenCallback();
    engine::tasks::finishAll();
    EXPECT_THAT(arrived, IsEmpty());
}

TEST_F(Requests, ACallbackMayAskAgainThroughTheSameTicket) {
    GenerationTicket ticket;
    // The callback assigns to the very ticket whose request is being delivered, so delivery must
    // survive its own ticket being replaced. finishAll() must also wait for the request made
    // meanwhile.
    ticket = SudokuMgr::getInstance()->generateSudoku(Quick, [&](const PuzzleData&) { ticket = ask(Quick, "again"); });
    engine::tasks::finishAll();
    EXPECT_THAT(arrived, ElementsAre("again"));
}

TEST_F(Requests, WhatDoesNotExistArrivesEmpty) {
    for (const int type : {-1, 26, 32, 36, 37, 40})
        EXPECT_TRUE(fetch({static_cast<SudokuType>(type)}).empty()) << type;
    for (const int difficulty : {-1, 4, 5})
        EXPECT_TRUE(fetch({SudokuType::X, static_cast<SudokuDifficulty>(difficulty)}).empty()) << difficulty;
    // All fields but the skill come from Endless, so an unknown skill must be turned away before a
    // search begins.
    for (const int skill : {-1, 5, 35, 46, 90})
        EXPECT_TRUE(fetch({Endless.type, Endless.difficulty, Endless.mode, skill}).empty()) << skill;
}

TEST_F(Requests, TheModeMattersToStandardRulesOnly) {
    const auto givensOf = [](SudokuType type) {
        // The last field asks for 60 givens. Ring follows it, while X doesn't and gives 46.
        return countGivens(valuesOf(fetch({type, SudokuDifficulty::Easy, SudokuGameMode::Generated, 60}).puzzle));
    };
    EXPECT_EQ(givensOf(SudokuType::Ring), 60);
    EXPECT_EQ(givensOf(SudokuType::X), 46);
}

using Sudoku17Progress = ManagerFixture;

TEST_F(Sudoku17Progress, OnlyRisesAndSurvivesARestart) {
    SudokuMgr& manager = *SudokuMgr::getInstance();
    EXPECT_FALSE(manager.isSudokuMgrReady());
    EXPECT_EQ(manager.getSudoku17LevelCount(), 0);
    // Saving before anything is loaded must not disturb the progress: once ready, the manager
    // still starts at level 1.
    manager.saveDataToDisk();
    engine::tasks::finishAll();
    EXPECT_TRUE(manager.isSudokuMgrReady());
    EXPECT_EQ(manager.getSudoku17CurLevel(), 1);

    EXPECT_TRUE(manager.setSudoku17CurLevel(7));
    EXPECT_FALSE(manager.setSudoku17CurLevel(7));
    EXPECT_FALSE(manager.setSudoku17CurLevel(5));
    // The relaunch forgets what is in memory, so the 7 read afterwards can only come from storage.
    manager.saveDataToDisk();
    Installation::relaunch();
    EXPECT_EQ(readyManager().getSudoku17CurLevel(), 7);
}

TEST_F(Sudoku17Progress, StartsOverFromANonsenseLevel) {
    // The progress of each collection as a launch finds it, beyond its levels or no number at all.
    struct Case {
        SudokuType type;
        std::string value;
        std::optional<int> readsAs; ///< the level, or the time of the hardest puzzle; none when it is unsolved
        // Whether the log must name the setting as refused.
        bool named;
    };
    const std::map<SudokuType, std::string> keys{{SudokuType::Sudoku17, "sudoku_17_cur_level"},
                                                 {SudokuType::CollectionEasy, "sudoku_collection_easy_cur_level"},
                                                 {SudokuType::Hardest, "hardest_sudoku_spent_time"}};
    // The values probe the edges. 2147483648 is one more than a 32-bit int holds and
    // 9223372036854775808 one more than a signed 64-bit one, while 4611686018427387904 fits in 64
    // bits but would be cut to 0 in 32. "07" is refused although it could be parsed as 7. The
    // highest level accepted is one past the last, the state of a finished collection.
    for (const auto& [type, value, readsAs, named] : std::initializer_list<Case>{
             {SudokuType::Sudoku17, "abc", 1, true},
             {SudokuType::Sudoku17, "4611686018427387904", 1, true},
             {SudokuType::Sudoku17, "49153", 1, true},
             {SudokuType::Sudoku17, "0", 1, true},
             {SudokuType::Sudoku17, "-2", 1, true},
             {SudokuType::Sudoku17, "07", 1, true},
             {SudokuType::Sudoku17, "7", 7, false},
             {SudokuType::Sudoku17, "49151", 49'151, false},
             {SudokuType::Sudoku17, "49152", 49'152, false}, // all of them solved
             {SudokuType::CollectionEasy, "102", 1, true},
             {SudokuType::CollectionEasy, "2147483648", 1, true},
             {SudokuType::CollectionEasy, "101", 101, false},
             {SudokuType::Hardest, "-1", std::nullopt, true},
             {SudokuType::Hardest, "9223372036854775808", std::nullopt, true},
             {SudokuType::Hardest, "2147483648", std::nullopt, true},
             {SudokuType::Hardest, "4321", 4321, false},
         }) {
        const std::string& key = keys.at(type);
        SCOPED_TRACE(key + " " + value);
        ConfigData stored(key);
        stored.setData(value);
        ASSERT_TRUE(stored.saveData());
        Installation::relaunch();
        std::vector<std::string> log;
        // Installed after the relaunch, so the log holds just what loading and reading the
        // progress say.
        engine::setLogSink([&log](std::string_view line) { log.emplace_back(line); });
        readyManager();
        const std::optional<int> read = type == SudokuType::Hardest ? collections::hardestSpentTime()
                                                                    : std::optional(collections::currentLevel(type));
        // The sink refers to the local log, so it is removed before that vector goes out of scope.
        engine::setLogSink({});

        EXPECT_EQ(read, readsAs);
        const std::string shown = readsAs ? "\"" + std::to_string(*readsAs) + "\"" : "never stored";
        EXPECT_EQ(log,
                  named ? std::vector{"Refused the setting " + key + ": it takes no such value, and reads as " + shown}
                        : std::vector<std::string>());
        // A collection is complete once its current level lies beyond the last one; the hardest
        // puzzle is complete as soon as a time is known.
        EXPECT_EQ(collections::isCompleted(type), type == SudokuType::Hardest
                                                      ? readsAs.has_value()
                                                      : !named && *readsAs > collections::levelCount(type));
        readyManager().saveDataToDisk();
        SudokuCollectionDataMgr::getInstance()->saveDataToDisk();
        // Saving writes back what was read: a refused value is replaced by its fallback, so "07"
        // becomes "1" and a refused time becomes empty, while an accepted value stays as it was.
        EXPECT_EQ(ConfigData(key).getCurData(), named ? (readsAs ? std::to_string(*readsAs) : "") : value);
    }
}

} // namespace
} // namespace tilvaro::test
