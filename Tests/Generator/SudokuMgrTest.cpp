#include "Core/Settings/ConfigData.h"
#include "Core/SudokuSkillType.h"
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

class Requests : public ManagerFixture {
protected:
    GenerationTicket ask(const PuzzleRequest& request, const std::string& name) {
        return SudokuMgr::getInstance()->generateSudoku(request, [this, name](const PuzzleData& data) {
            arrived.push_back(data.empty() ? name + " (empty)" : name);
        });
    }

    /// Returns once the worker is, most likely, deep in the request.
    GenerationTicket start(const PuzzleRequest& request) {
        readyManager();
        GenerationTicket ticket = ask(request, "started");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return ticket;
    }

    std::vector<std::string> arrived;
};

TEST_F(Requests, OfTwoOnlyTheSecondArrives) {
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
        engine::tasks::finishAll();
    }
    GenerationTicket forgotten = start(Quick);
    forgotten.cancelGenCallback();
    engine::tasks::finishAll();
    EXPECT_THAT(arrived, IsEmpty());
}

TEST_F(Requests, ACallbackMayAskAgainThroughTheSameTicket) {
    GenerationTicket ticket;
    ticket = SudokuMgr::getInstance()->generateSudoku(Quick, [&](const PuzzleData&) { ticket = ask(Quick, "again"); });
    engine::tasks::finishAll();
    EXPECT_THAT(arrived, ElementsAre("again"));
}

TEST_F(Requests, WhatDoesNotExistArrivesEmpty) {
    for (const int type : {-1, 26, 32, 36, 37, 40})
        EXPECT_TRUE(fetch({static_cast<SudokuType>(type)}).empty()) << type;
    for (const int difficulty : {-1, 4, 5})
        EXPECT_TRUE(fetch({SudokuType::X, static_cast<SudokuDifficulty>(difficulty)}).empty()) << difficulty;
    for (const int skill : {-1, 5, 35, 46, 90})
        EXPECT_TRUE(fetch({Endless.type, Endless.difficulty, Endless.mode, skill}).empty()) << skill;
}

TEST_F(Requests, TheModeMattersToStandardRulesOnly) {
    const auto givensOf = [](SudokuType type) {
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
    manager.saveDataToDisk();
    engine::tasks::finishAll();
    EXPECT_TRUE(manager.isSudokuMgrReady());
    EXPECT_EQ(manager.getSudoku17CurLevel(), 1);

    EXPECT_TRUE(manager.setSudoku17CurLevel(7));
    EXPECT_FALSE(manager.setSudoku17CurLevel(7));
    EXPECT_FALSE(manager.setSudoku17CurLevel(5));
    manager.saveDataToDisk();
    Installation::relaunch();
    EXPECT_EQ(readyManager().getSudoku17CurLevel(), 7);
}

TEST_F(Sudoku17Progress, StartsOverFromANonsenseLevel) {
    ConfigData stored("sudoku_17_cur_level");
    stored.setData("abc");
    ASSERT_TRUE(stored.saveData());
    EXPECT_EQ(readyManager().getSudoku17CurLevel(), 1);
    readyManager().saveDataToDisk();
    EXPECT_EQ(ConfigData("sudoku_17_cur_level").getCurData(), "1");
}

} // namespace
} // namespace tilvaro::test
