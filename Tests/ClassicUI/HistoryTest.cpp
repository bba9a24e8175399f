// The classic history by taps on the real program: what was solved in any look, on a board of its variant, one
// record after another.

#include "ClassicUI/Pages/History/HistoryLayer.h"
#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Pages/ShareLayer.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/ListViewEx.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Storage/GameRecord.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Engine/Text/Label.h"
#include "Generator/SudokuMgr.h"
#include "Rules/BoardData.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Tests/ClassicUI/ClassicPages.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::Not;

// Checks the classic history page against the record database. Records get there either by playing
// whole games in a look or directly through storeSolved; the page is then opened from its tile, a
// table is picked by variant and difficulty, and what it shows is compared with the record read
// back from the database. Records have to exist before the page or table that should show them is
// opened. Boards are built over several frames, so the helpers wait for them before anything is
// compared.
class ClassicHistory : public test::ClassicPages {
protected:
    // Needs the screen with the history tile in front, as after a launch. A missing page stops the
    // test here, so callers can use the reference without checking it.
    HistoryLayer& openHistory() {
        tapTile(texts().getTextOfHistory());
        auto* page = classicPage<HistoryLayer>();
        require(page != nullptr, "looking for the history");
        return *page;
    }

    // Meant for tables with at least one record to show, because it ends by waiting for a board.
    // For a table that stays empty, use choose and settle directly, as the test of the empty table
    // does.
    void chooseTable(HistoryLayer& page, SudokuType type, SudokuDifficulty difficulty = SudokuDifficulty::Easy) {
        choose(*page.getVariantList(), texts().getSudokuName(type));
        choose(*page.getDifficultyList(), texts().getDifficultyName(difficulty));
        waitForRecord(page);
    }

    void waitForRecord(HistoryLayer& page) {
        // The board is null while there is nothing to show, so both conditions are needed. A board
        // that was built earlier meets them at once, and settle then covers the rest of the
        // change.
        require(runUntil([&page] { return page.getBoard() && page.getBoard()->isBuilt(); }), "waiting for the board");
        settle();
    }

    /// Solves a game of each type in a look, by taps.
    void solveIn(Look look, std::span<const SudokuType> types) {
        ThemeMgr& theme = *ThemeMgr::getInstance();
        // Paper is the modern app theme with the paper pad theme, while Classic is an app theme of
        // its own and leaves the pad theme on Modern. Both are set before the relaunch, so each
        // game starts in a program launched with them.
        theme.setCurTheme(look == Look::Classic ? AppTheme::Classic : AppTheme::Modern);
        theme.setSudokuPadTheme(look == Look::Paper ? SudokuPadTheme::Paper : SudokuPadTheme::Modern);
        for (const SudokuType type : types) {
            relaunch();
            if (look == Look::Classic)
                startClassicGame(type);
            else
                startGame(type);
            passSeconds(10);
            solve();
            advance(3);
        }
    }

    static std::optional<GameRecord> record(SudokuType type, int number,
                                            SudokuDifficulty difficulty = SudokuDifficulty::Easy) {
        // Reads past the page, straight from the database, so that expectations do not depend on
        // the code under test. Numbers count from 1. The result is empty both when there is no
        // such record and when its bytes do not parse.
        const std::optional<Bytes> stored =
            SudokuRecordDB::getInstance()->getSudokuRecordData(type, difficulty, number);
        return stored ? GameRecord::fromStored(*stored) : std::nullopt;
    }

    /// Whether the page shows that record of its table, on a board of its own.
    void expectShows(HistoryLayer& page, SudokuType type, int number, int count,
                     SudokuDifficulty difficulty = SudokuDifficulty::Easy) {
        SCOPED_TRACE(testing::Message() << "record " << number << " of " << count);
        const std::optional<GameRecord> shown = record(type, number, difficulty);
        // A failed ASSERT leaves only this helper, and the calling test goes on with its next
        // step.
        ASSERT_TRUE(shown);
        ASSERT_NE(page.getBoard(), nullptr);
        const ISudokuLayer& board = page.getBoard()->board();
        EXPECT_EQ(board.getSudokuType(), type);
        EXPECT_TRUE(page.getBoard()->isVisible());
        // The number serves both as the position on the page and as the record's number in the
        // database, so this helper fits only tables in which no earlier record was refused. Record
        // 3 of 3 reads "--  3/3  --".
        EXPECT_EQ(page.getLevelLabel()->getText(),
                  "--  " + std::to_string(number) + "/" + std::to_string(count) + "  --");
        EXPECT_EQ(page.getTimeLabel()->getText(),
                  texts().getTextOfSpentTimeTitle() + classic::formatSeconds(shown->spentTime));
        // The count is fixed at 0, so the helper suits only games solved without hints.
        EXPECT_EQ(page.getHintsLabel()->getText(), texts().getTextOfUseHintTitle() + "0");
        // The expected cells are rebuilt from the stored record, so the whole board is compared,
        // not just its digits.
        const std::optional<BoardData> data = BoardData::fromResult(type, *shown);
        ASSERT_TRUE(data);
        EXPECT_EQ(board.getCellStates(), data->cells());
    }
};

TEST_F(ClassicHistory, ShowsTheResultsSolvedInEachLook) {
    // Records of these sizes, each of its own layout of blocks.
    const std::vector<std::pair<SudokuType, std::size_t>> kinds{{SudokuType::Standard, 282},
                                                                {SudokuType::Killer, 638},
                                                                {SudokuType::LED, 395},
                                                                {SudokuType::WindMill, 408},
                                                                {SudokuType::Multi2, 444}};
    std::vector<SudokuType> types;
    for (const auto& [type, size] : kinds)
        types.push_back(type);

    launch();
    int looks = 0;
    // Classic comes last, so its theme is still set at the relaunch below, where openHistory looks
    // for the classic page.
    for (const Look look : {Look::Modern, Look::Paper, Look::Classic}) {
        if (!kits::isBuilt(look))
            continue;
        SCOPED_TRACE(static_cast<int>(look));
        ++looks;
        solveIn(look, types);
        // Every look adds one record to each table, so the count equals the number of looks played
        // so far: 1 after the first, 2 after the second.
        for (const SudokuType type : types)
            EXPECT_EQ(SudokuRecordDB::getInstance()->getSudokuRecordCount(type, SudokuDifficulty::Easy), looks);
    }
    // With fewer than two looks there would be no mix of looks in a table to check.
    ASSERT_GE(looks, 2);

    relaunch();
    HistoryLayer& page = openHistory();
    for (const auto& [type, size] : kinds) {
        SCOPED_TRACE(texts().getSudokuName(type));
        chooseTable(page, type);
        expectShows(page, type, looks, looks);
        // The table opened at its newest record, so the first Next wraps to 1. With three looks
        // the page goes 3, 1, 2, 3, and the screenshot after the loop shows the newest again.
        for (int number = 1; number <= looks; ++number) {
            // A missing record counts as size 0 and fails the comparison instead of reading an
            // empty optional. The expected size does not depend on the look that stored the
            // record.
            EXPECT_EQ(SudokuRecordDB::getInstance()
                          ->getSudokuRecordData(type, SudokuDifficulty::Easy, number)
                          .value_or(Bytes())
                          .size(),
                      size);
            tapText(texts().getTextOfNext());
            expectShows(page, type, number, looks);
        }
        saveScreenshot("classic-history-" + ConfigStringMgr::getSudokuID(type));
    }
}

TEST_F(ClassicHistory, EachTableOpensAtItsNewestRecordOrTheOneLastShownAndWrapsAround) {
    launchClassic();
    for (const int seconds : {1, 2, 3})
        storeSolved(SudokuType::Standard, SudokuDifficulty::Easy, seconds);
    storeSolved(SudokuType::Standard, SudokuDifficulty::Medium, 4);
    HistoryLayer& page = openHistory();
    waitForRecord(page);
    expectShows(page, SudokuType::Standard, 3, 3);

    // From 3 of 3, Next wraps to 1, Prev wraps back to 3, and another Prev stops at 2, which is
    // the place the table must remember.
    tapText(texts().getTextOfNext());
    expectShows(page, SudokuType::Standard, 1, 3);
    tapText(texts().getTextOfPrev());
    expectShows(page, SudokuType::Standard, 3, 3);
    tapText(texts().getTextOfPrev());
    expectShows(page, SudokuType::Standard, 2, 3);

    chooseTable(page, SudokuType::Standard, SudokuDifficulty::Medium);
    expectShows(page, SudokuType::Standard, 1, 1, SudokuDifficulty::Medium);
    // Back in the first table the page shows 2 of 3, not the newest: the place is kept per
    // difficulty and survives a visit to another table.
    chooseTable(page, SudokuType::Standard);
    expectShows(page, SudokuType::Standard, 2, 3);
}

TEST_F(ClassicHistory, TheButtonsActOnTheBoardOnShowAlsoWhenItWasBuiltBefore) {
    launchClassic();
    storeSolved(SudokuType::Standard, SudokuDifficulty::Easy, 1);
    storeSolved(SudokuType::Standard, SudokuDifficulty::Easy, 2);
    storeSolved(SudokuType::Killer, SudokuDifficulty::Easy, 3);
    HistoryLayer& page = openHistory();
    waitForRecord(page);
    // Kept to compare identity later: switching the variant hides this board without destroying
    // it, and coming back must show the same object.
    classic::StagedBoard* standard = page.getBoard();

    chooseTable(page, SudokuType::Killer);
    EXPECT_NE(page.getBoard(), standard);
    EXPECT_FALSE(standard->isVisible());
    chooseTable(page, SudokuType::Standard);
    ASSERT_EQ(page.getBoard(), standard);
    EXPECT_TRUE(standard->isVisible());
    EXPECT_FALSE(page.getBoards().at(SudokuType::Killer)->isVisible());

    // Hidden, the answer stays hidden on the next record.
    ISudokuLayer& board = standard->board();
    // The reference is used across the step to another record, so it relies on both records being
    // shown on the same board layer.
    EXPECT_EQ(shownDigits(board), answers(board));
    tapButton(page.getShowHideButton());
    EXPECT_THAT(shownDigits(board), Not(answers(board)));
    EXPECT_EQ(page.getShowHideButton()->getString(), texts().getTextOfShowAnswer());
    // The table stands at 2 of 2, so Next wraps to record 1, whose answer must be hidden without
    // another tap on the button.
    tapText(texts().getTextOfNext());
    EXPECT_THAT(shownDigits(board), Not(answers(board)));
    saveScreenshot("classic-history-hidden");
    tapButton(page.getShowHideButton());
    EXPECT_EQ(shownDigits(board), answers(board));

    tapText(texts().getTextOfShare());
    ShareLayer* card = find<ShareLayer>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->getShareButton()->isTouchEnabled()) << "it has a picture";
    // The card leaves the tree with this tap, so its pointer is not used afterwards.
    tapButton(card->getBackButton());
    EXPECT_EQ(find<ShareLayer>(), nullptr);
}

TEST_F(ClassicHistory, AnEmptyTableAndARecordOfAnotherGameShowNoBoardAndNoPage) {
    launchClassic();
    // The only record lies in the Hard table and belongs to a challenge, so the table the page
    // opens with is empty.
    storeSolved(SudokuType::Standard, SudokuDifficulty::Hard, 5, SudokuGameMode::Challenge);
    HistoryLayer& page = openHistory();
    EXPECT_TRUE(page.getNoRecordLabel()->isVisible());
    EXPECT_EQ(page.getBoard(), nullptr);
    for (const std::string& button :
         {texts().getTextOfPrev(), texts().getTextOfNext(), texts().getTextOfHideAnswer(), texts().getTextOfShare()}) {
        tapText(button);
        EXPECT_TRUE(page.getNoRecordLabel()->isVisible()) << button;
    }
    saveScreenshot("classic-history-empty");

    // A refused record is no page of its table.
    choose(*page.getDifficultyList(), texts().getDifficultyName(SudokuDifficulty::Hard));
    // There is no board to wait for here, so chooseTable would fail in its wait.
    settle();
    EXPECT_TRUE(page.getNoRecordLabel()->isVisible());
    EXPECT_EQ(page.getRecordCount(), 0);
    EXPECT_EQ(page.getBoard(), nullptr);
    EXPECT_FALSE(page.getTimeLabel()->isShown());
    EXPECT_THAT(logLines(), testing::Contains("Refused record 1 of SudokuStandard_Record_Hard: it is of another game"));

    storeSolved(SudokuType::Standard, SudokuDifficulty::Medium, 6);
    storeSolved(SudokuType::Standard, SudokuDifficulty::Medium, 7, SudokuGameMode::Challenge);
    storeSolved(SudokuType::Standard, SudokuDifficulty::Medium, 8);
    chooseTable(page, SudokuType::Standard, SudokuDifficulty::Medium);
    // The database holds three Medium records, but the challenge between the two others is not
    // counted. Page 2 is therefore database record 3, with 8 seconds, and Prev goes straight to
    // the one with 6. The numbers no longer match, which is why expectShows is not used here.
    EXPECT_EQ(page.getRecordCount(), 2);
    EXPECT_EQ(page.getLevelLabel()->getText(), "--  2/2  --");
    EXPECT_EQ(page.getTimeLabel()->getText(), texts().getTextOfSpentTimeTitle() + classic::formatSeconds(8));
    tapText(texts().getTextOfPrev());
    EXPECT_EQ(page.getLevelLabel()->getText(), "--  1/2  --");
    EXPECT_EQ(page.getTimeLabel()->getText(), texts().getTextOfSpentTimeTitle() + classic::formatSeconds(6));

    tapText(texts().getTextOfBack());
    expectMainMenuOnTop();
}

} // namespace
} // namespace tilvaro
