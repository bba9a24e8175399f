// The timed challenge by taps on the real program: its limit follows the player's solves and time-outs, and a
// challenge is never continued at the next launch.

#include "ClassicUI/Pages/Challenge/ChallengeLayer.h"
#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "Core/Common/CommonFunc.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/ChallengeDataMgr.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/KeyCode.h"
#include "Tests/Support/Game/ClassicHarness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

// Follows the time limit of the challenge through solves, time-outs and relaunches. A test opens
// the challenge page, starts a game over it, brings the clock to a chosen second and ends the
// game, after which the page comes back and counts to the new limit. The limit is held by the data
// manager and outlives both page and game, so it is read there and compared with what the page
// shows. The helpers need their order: the page before the start, the game before the clock.
class ClassicChallenge : public testing::Test, public test::ClassicHarness {
protected:
    static int limit() { return ChallengeDataMgr::getInstance()->getChallengeTime(); }

    ChallengeLayer& openChallenge() {
        tapTile(StringMgr::getInstance()->getTextOfChallenge());
        return challengePage();
    }

    ChallengeLayer& challengePage() {
        auto* page = classicPage<ChallengeLayer>();
        require(page != nullptr, "looking for the challenge page");
        return *page;
    }

    // Needs the challenge page on show. A challenge is a hard standard puzzle in each of these
    // tests, so the game is checked for that at every start.
    GameLayer& startChallenge() {
        tap(challengePage().getStartButton());
        GameLayer& game = waitForClassicGame();
        EXPECT_EQ(game.getSudokuGameMode(), SudokuGameMode::Challenge);
        EXPECT_EQ(game.getSudokuType(), SudokuType::Standard);
        EXPECT_EQ(game.getSudokuDifficulty(), SudokuDifficulty::Hard);
        return game;
    }

    /// Solves the challenge on show with its clock at `seconds`.
    void solveAt(int seconds) {
        // Leaves one cell open, so that the game ends with a digit entered at a chosen time.
        solve(1);
        // Filling the other cells may have taken time already, so only the rest is passed. The
        // wanted second must not lie before the time already spent.
        passSeconds(seconds - static_cast<int>(sudokuGame().getSpentTime()));
        const Cell last = unsolvedCells().at(0);
        tapCell(last);
        tapKey(KeyCode::Number + board().getAnswer(last));
        // Guards the sums in the tests: the new limit comes from the time of the solve, so a clock
        // that is off by a second would show up as a wrong limit.
        ASSERT_EQ(sudokuGame().getSpentTime(), seconds);
    }

    /// Waits for the challenge page to come back and count to the new limit.
    void expectCountedTo(int seconds) {
        require(runUntil([] { return classicPage<ChallengeLayer>() != nullptr; }), "waiting for the challenge page");
        // Waits for the pause, all the steps of the count and half a second to spare, since the
        // shown time takes the new value only at the end.
        advance(ChallengeLayer::CountDelay + ChallengeLayer::CountSteps * ChallengeLayer::CountStepTime + 0.5);
        EXPECT_EQ(limit(), seconds);
        EXPECT_EQ(challengePage().getTimeLabel()->getText(), CommonFunc::formatTime(seconds));
        EXPECT_EQ(challengePage().getShownTime(), seconds);
        EXPECT_THAT(root().getPages(), testing::SizeIs(2)) << "the main menu and the challenge page";
    }
};

TEST_F(ClassicChallenge, TheLimitFollowsSolvesAndTimeOuts) {
    launchClassic();
    ChallengeLayer& page = openChallenge();
    EXPECT_EQ(page.getTimeLabel()->getText(), "00:30:00");

    GameLayer& first = startChallenge();
    EXPECT_EQ(first.getSudokuChallengeTime(), 1800);
    EXPECT_THAT(root().getPages(), testing::SizeIs(3)) << "the challenge page stays under the game";
    solveAt(600);
    // The new limit is one minute under the time of the solve: 600 - 60 = 540.
    expectCountedTo(540);

    // A time-out: the clock counts the limit down, and the game ends when it is out.
    startChallenge();
    passSeconds(540);
    // At exactly 540 seconds the game is still there; it ends within the next 4.
    EXPECT_NE(classicPage<GameLayer>(), nullptr);
    passSeconds(4);
    // A time-out adds two minutes to the limit: 540 + 120 = 660.
    expectCountedTo(660);

    startChallenge();
    solveAt(65);
    // One minute less than 65 would be 5, but the limit does not fall below 10 here.
    expectCountedTo(10);

    // A challenge has no result page and goes into no history.
    EXPECT_EQ(find<ResultLayer>(), nullptr);
    EXPECT_EQ(SudokuRecordDB::getInstance()->getSudokuRecordCount(SudokuType::Standard, SudokuDifficulty::Hard), 0);
}

TEST_F(ClassicChallenge, TheLimitCountsFromTheOldValueToTheNew) {
    launchClassic();
    openChallenge();
    startChallenge();
    solveAt(600);
    require(runUntil([] { return classicPage<ChallengeLayer>() != nullptr; }), "waiting for the challenge page");
    // Stops after 20 steps of the count, when the label must lie strictly between both limits.
    advance(ChallengeLayer::CountDelay + 20 * ChallengeLayer::CountStepTime);
    const std::string halfway = challengePage().getTimeLabel()->getText();
    // The texts have a fixed width with leading zeros, so comparing them as strings orders them by
    // time.
    EXPECT_LT(halfway, "00:30:00");
    EXPECT_GT(halfway, "00:09:00");
    EXPECT_EQ(challengePage().getShownTime(), 1800) << "the count starts from here until it ends";
    saveScreenshot("classic-challenge-counting");
}

TEST_F(ClassicChallenge, IsNotContinuedAtTheNextLaunchWhichKeepsItsLimit) {
    launchClassic();
    openChallenge();
    startChallenge();
    solveAt(600);
    expectCountedTo(540);

    startChallenge();
    // A move and some seconds on the clock make this a game under way, so it is its mode that
    // keeps it from being saved.
    enterNumber(unsolvedCells().at(0), 1);
    passSeconds(5);
    EXPECT_FALSE(PlatformSupport::getInstance()->isGameRunning());
    EXPECT_FALSE(root().saveGame());
    relaunch();
    EXPECT_EQ(root().getCurPage(), root().getMainMenu());
    EXPECT_THAT(root().getPages(), testing::SizeIs(1));
    EXPECT_EQ(limit(), 540);

    // After time-outs beyond half an hour, the next launch starts from half an hour.
    ChallengeDataMgr::getInstance()->setCahllengeTime(1800);
    // False stands for a time-out, which adds 120 to the 1800 set above. That gives 1920 seconds,
    // the 32 minutes expected on the page.
    ChallengeDataMgr::getInstance()->completedSudoku(false, 1801);
    openChallenge();
    EXPECT_EQ(challengePage().getTimeLabel()->getText(), "00:32:00");
    relaunch();
    // A limit above 1800 is cut back to it at launch, while the 540 before was kept as it was.
    EXPECT_EQ(limit(), 1800);
    EXPECT_EQ(openChallenge().getTimeLabel()->getText(), "00:30:00");
}

TEST_F(ClassicChallenge, IsLeftByItsBackButtonAndTheTopBar) {
    launchClassic();
    tap(openChallenge().getBackButton());
    settle();
    EXPECT_EQ(root().getCurPage(), root().getMainMenu());
    openChallenge();
    tapTopButton();
    EXPECT_EQ(root().getCurPage(), root().getMainMenu());
    // The root must drop its pointer to the page as well, or it would still name a page that has
    // been left.
    EXPECT_EQ(root().getChallengeLayer(), nullptr);
}

} // namespace
} // namespace tilvaro
