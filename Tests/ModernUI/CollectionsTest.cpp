/*
 * Plays the puzzle collections through the pages as a player would: open the list, choose a card,
 * step through the levels, start one, solve it and come back. What the chooser then shows is
 * compared with the stored progress, partly after a relaunch, so that it must come from storage.
 * Puzzles are loaded by tasks, so the helpers let these finish after a tap and before the preview
 * is read.
 */
#include "Core/Common/CommonFunc.h"
#include "Core/Storage/SudokuRunningDataMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Generator/CollectionProgress.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "ModernUI/Pages/Collections/CollectionItem.h"
#include "ModernUI/Pages/Collections/SudokuCollectionLayerModern.h"
#include "ModernUI/Pages/Collections/SudokuCollectionLevelSelectLayer.h"
#include "ModernUI/Pages/ShareLayerModern.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "SharedUI/PreviewBoard.h"
#include "Tests/Support/Game/GameHarness.h"
#include "XUI/Interface/IXResultLayer.h"

#include <gmock/gmock.h>

namespace tilvaro::test {
namespace {

using testing::ElementsAre;

constexpr std::array LevelledTypes{SudokuType::CollectionEasy, SudokuType::CollectionLockCandidates,
                                   SudokuType::Sudoku17};

const StringMgr& texts() {
    return *StringMgr::getInstance();
}

class Collections : public testing::Test, public GameHarness {
protected:
    void openList() { tapName("Button_collection"); }

    // The finger moves 800 units up, and the list then gets a second to come to rest, or a tap
    // might miss its card.
    void scrollToEnd() {
        drag({375, 300}, {375, 1100});
        advance(1);
    }

    void open(SudokuType type) {
        openList();
        // The card of this type lies below the first view and cannot be tapped before scrolling.
        if (type == SudokuType::Hardest)
            scrollToEnd();
        tapAndLoad(texts().getSudokuName(type));
    }

    void tapAndLoad(std::string_view text) {
        tapText(text);
        // The tap only starts the loading. Without this wait preview() could still show the level
        // before.
        engine::tasks::finishAll();
    }

    void start() {
        tapText(texts().getTextOfStartGame());
        waitForGame();
    }

    void solveAndGoBack() {
        solve();
        // The result page comes some time after the last digit; going back before it would leave
        // the game in another way.
        waitFor<IXResultLayer>();
        pressBack();
        engine::tasks::finishAll();
    }

    // Works only while a puzzle page is open, as the page is used without a check.
    static ISudokuLayer& preview() { return page<CollectionPuzzlePage>()->preview().board(); }
    // Leaves out the clues and cells without a digit, so an untouched level counts 0.
    static int playerDigits(const ISudokuLayer& shown) {
        return static_cast<int>(std::ranges::count_if(shown.getCellStates(), [](const CellState& cell) {
            return cell.owner == CellOwner::Player && cell.digit() != 0;
        }));
    }

    bool showsLevel(SudokuType type, int level) {
        return showsText("-- " + std::to_string(level) + "/" + std::to_string(collections::levelCount(type)) + " --");
    }
    bool isLocked() { return findByName("lock") != nullptr; }

    /// Of the cards in view, from the top.
    std::vector<bool> completionMarks() {
        // findAll yields the cards from the lowest up, hence the reversal.
        std::vector<bool> marks;
        for (const CollectionItem* card : findAll<CollectionItem>() | std::views::reverse)
            marks.push_back(card->isCompleted());
        return marks;
    }
};

class EachCollection : public Collections, public testing::WithParamInterface<SudokuType> {};

TEST_P(EachCollection, SolvingTheCurrentLevelUnlocksTheNextAndNoOtherForGood) {
    const SudokuType type = GetParam();
    launch();
    open(type);
    start();
    solveAndGoBack();
    EXPECT_TRUE(showsLevel(type, 2));

    relaunch();
    // Progress is kept for each type: solving level 1 here moves this one to 2 and leaves the
    // others at 1.
    for (const SudokuType other : LevelledTypes)
        EXPECT_EQ(collections::currentLevel(other), other == type ? 2 : 1);
    open(type);
    EXPECT_TRUE(showsLevel(type, 2));
    EXPECT_FALSE(isLocked());
    EXPECT_EQ(playerDigits(preview()), 0);

    tapAndLoad(texts().getTextOfNext());
    EXPECT_TRUE(isLocked());
    // Start on a locked level does nothing, so the chooser must still be the page in front.
    tapText(texts().getTextOfStartGame());
    ASSERT_TRUE(page<SudokuCollectionLevelSelectLayer>());

    // Two steps back, from the locked level 3 to level 1, which was solved above.
    tapAndLoad(texts().getTextOfPrev());
    tapAndLoad(texts().getTextOfPrev());
    EXPECT_TRUE(preview().isSudokuCompleted());
    start();
    solveAndGoBack();
    EXPECT_EQ(collections::currentLevel(type), 2) << "an earlier level unlocks nothing";
}

INSTANTIATE_TEST_SUITE_P(, EachCollection, testing::ValuesIn(LevelledTypes),
                         [](const auto& test) { return "Type" + std::to_string(static_cast<int>(test.param)); });

TEST_F(Collections, AnUnfinishedLevelIsShownAndContinuedUnlessItsSaveIsDamaged) {
    constexpr SudokuType Type = SudokuType::CollectionEasy;
    launch();
    open(Type);
    start();
    // The argument is the number of cells to leave open. All but three stay open, so three digits
    // of the player are there to be counted.
    solve(unsolvedCells().size() - 3);
    leaveGame();
    engine::tasks::finishAll();
    EXPECT_EQ(playerDigits(preview()), 3);

    // Away and back again: the neighbour must not inherit the digits, and this level must find its
    // own once more.
    tapAndLoad(texts().getTextOfNext());
    EXPECT_EQ(playerDigits(preview()), 0);
    tapAndLoad(texts().getTextOfPrev());
    start();
    EXPECT_EQ(playerDigits(board()), 3);
    leaveGame();

    SudokuRunningDataMgr& slots = *SudokuRunningDataMgr::getInstance();
    GameRecord save = *slots.getRunningRecord(Type);
    // Ten bytes cannot hold the puzzle of a whole board, though the record around them can still
    // be written and read.
    save.setBlock(RecordBlock::Puzzle, Bytes(10));
    slots.setSudokuRunningData(Type, save.serialize());
    // Loads the preview again, now with the damaged save in its slot.
    tapAndLoad(texts().getTextOfNext());
    tapAndLoad(texts().getTextOfPrev());
    const std::vector<CellState> shown = preview().getCellStates();
    start();
    EXPECT_EQ(playerDigits(board()), 0);
    // Page and game must agree on what to do with a bad save: both begin the level anew with the
    // same cells.
    EXPECT_EQ(board().getCellStates(), shown);
}

TEST_F(Collections, TheLastLevelCompletesACollectionWhoseAnswersCanThenBeHidden) {
    constexpr SudokuType Type = SudokuType::CollectionEasy;
    launch();
    const int last = collections::levelCount(Type);
    // Skips all the levels before the last. To stand on the last one is not yet to have completed
    // the collection, as the marks below confirm.
    SudokuCollectionDataMgr::getInstance()->setCollectionCurLevel(Type, last);
    openList();
    EXPECT_THAT(completionMarks(), ElementsAre(false, false, false));
    tapAndLoad(texts().getSudokuName(Type));
    tapText(texts().getTextOfHideAnswer());
    EXPECT_FALSE(showsText(texts().getTextOfShowAnswer())) << "the level is not solved yet";

    start();
    solveAndGoBack();
    // There is no level after the last, so the chooser goes round to the first. That one was never
    // played here, but in a completed collection it counts as solved and shows its answer.
    EXPECT_TRUE(showsLevel(Type, 1));
    EXPECT_TRUE(preview().isSudokuCompleted());
    saveScreenshot("level-solved");
    const engine::Image withAnswer = engine::capture(preview());
    tapText(texts().getTextOfHideAnswer());
    EXPECT_FALSE(std::ranges::equal(engine::capture(preview()).pixels(), withAnswer.pixels()));
    tapText(texts().getTextOfShowAnswer());
    EXPECT_TRUE(std::ranges::equal(engine::capture(preview()).pixels(), withAnswer.pixels()));

    // The levels form a ring once the collection is complete: back from 1 leads to the last, on
    // from there to 1.
    tapAndLoad(texts().getTextOfPrev());
    EXPECT_TRUE(showsLevel(Type, last));
    tapAndLoad(texts().getTextOfNext());
    EXPECT_TRUE(showsLevel(Type, 1));
    pressBack();
    EXPECT_THAT(completionMarks(), ElementsAre(true, false, false));
    saveScreenshot("collections-marked");
}

TEST_F(Collections, TheHardestPuzzleKeepsItsTime) {
    launch();
    open(SudokuType::Hardest);
    EXPECT_TRUE(showsText(texts().getTextOfSpentTimeTitle() + "--:--:--"));
    start();
    solve();
    waitFor<IXResultLayer>();
    // Read before the relaunch, which ends this game page.
    const int seconds = gamePage().getSpentTime();

    relaunch();
    open(SudokuType::Hardest);
    EXPECT_TRUE(showsText(texts().getTextOfSpentTimeTitle() + CommonFunc::formatTime(seconds)));
    EXPECT_TRUE(preview().isSudokuCompleted());
    saveScreenshot("hardest");
    pressBack();
    // Scrolled to the end, the list has this card as the lowest of the three in view.
    EXPECT_THAT(completionMarks(), ElementsAre(false, false, true));
}

TEST_F(Collections, ADragOpensNoCardAndAChooserSharesItsBoard) {
    launch(Language::German);
    openList();
    saveScreenshot("collections-german");
    scrollToEnd();
    // The drag began and ended over the list. Had it counted as a tap, a card's page would be in
    // front now.
    ASSERT_TRUE(page<SudokuCollectionLayerModern>());

    tapAndLoad(texts().getSudokuName(SudokuType::Sudoku17));
    // Back from level 1 goes round to the last level, which is still locked; its board can be
    // shared all the same.
    tapAndLoad(texts().getTextOfPrev());
    saveScreenshot("level-locked-german");
    tapName("btn-share.png");
    EXPECT_TRUE(find<ShareLayerModern>());
    saveScreenshot("level-shared-german");
}

} // namespace
} // namespace tilvaro::test
