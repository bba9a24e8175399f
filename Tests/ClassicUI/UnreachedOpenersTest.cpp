// What the classic root would open if a menu asked: the training pages, the calculator without its menu, and the
// edge swipes, in the real program.

#include "ClassicUI/Pages/Calculator/SudokuCalculatorLayer.h"
#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/Pages/Training/SudokuLogicLayer.h"
#include "ClassicUI/Pages/Training/SudokuSkillSelectLayer.h"
#include "ClassicUI/Shell/MainLayer.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/Shell/SideSlideSupportLayer.h"
#include "Core/Texts/StringMgr.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "Tests/Support/Game/ClassicHarness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

// Each test starts the whole program and drives the root directly, calling what no menu calls. The
// pages then work with the real top bar and page stack, so the tests read the title and mode from
// the root and end by checking that the main menu is back.
class ClassicUnreached : public testing::Test, public test::ClassicHarness {
protected:
    ClassicUnreached() { launchClassic(); }

    static const StringMgr& texts() { return *StringMgr::getInstance(); }

    // The title is checked too, since a page that closes must also give the top bar back.
    void expectMainMenuOnTop() {
        EXPECT_EQ(root().getCurPage(), root().getMainMenu());
        EXPECT_EQ(root().getTopTitle(), "TILVARO");
    }

    /// A quick swipe from one edge of the screen towards the middle.
    void flickFrom(SideSlideDirection edge) {
        const float width = stage().getVisibleSize().width;
        // Starts 5 points inside the chosen edge. On a screen 640 points wide a flick from the
        // right goes from 635 to 320.
        const float from = edge == SideSlideDirection::Left ? 5 : width - 5;
        press({from, 500});
        moveTo({width / 2, 500});
        release();
        settle();
    }
};

TEST_F(ClassicUnreached, TheSkillPageStartsATrainingGameOfTheSingleTapped) {
    root().showSkillLayer();
    settle();
    ASSERT_NE(classicPage<SudokuSkillSelectLayer>(), nullptr);
    EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Calculator);
    EXPECT_EQ(root().getTopTitle(), texts().getTextOfCalculator());
    saveScreenshot("classic-root-skill-page");
    // As on the page by itself, this row stands for HiddenSingleInColumn, which the game must
    // report below.
    tapRow("行摒除");
    GameLayer& page = waitForClassicGame();
    ISudokuGame* game = page.getSudokuGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getSudokuGameMode(), SudokuGameMode::Training);
    EXPECT_EQ(game->getSkill(), SudokuSkillType::HiddenSingleInColumn);
    saveScreenshot("classic-root-training-game");
}

TEST_F(ClassicUnreached, TheTechniquePageLoadsOverTheMenuAndAsksBeforeItGoes) {
    root().addPageAndShow(root().createSudokuLogicLayer(SudokuType::Standard));
    auto* page = classicPage<SudokuLogicLayer>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(root().getTopTitle(), texts().getTextOfLoading());
    // Being ready is not enough: the loading layer must be gone as well before the title is read
    // and the page is tapped.
    ASSERT_TRUE(runUntil([page] { return page->isReady() && !page->getLoadingLayer(); }));
    EXPECT_EQ(root().getTopTitle(), "TILVARO");
    settle();
    saveScreenshot("classic-root-technique-page");

    // The top button reaches the page on top, which asks first. The main menu returns only after
    // the confirmation.
    tapTopButton();
    settle();
    EXPECT_TRUE(page->isExitConfirmShown());
    tapRow(texts().getTextOfConfirm());
    expectMainMenuOnTop();
}

TEST_F(ClassicUnreached, TheCalculatorOpensWithoutItsMenuAndGoesBackToTheMainMenu) {
    // Goes straight to a variant, so the page has to take its type from this call.
    root().startCalculator(SudokuType::LED);
    auto* page = classicPage<SudokuCalculatorLayer>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(runUntil([page] { return page->isReady() && !page->getLoadingLayer(); }));
    EXPECT_EQ(page->getSudokuType(), SudokuType::LED);
    tapTopButton();
    settle();
    tapRow(texts().getTextOfConfirm());
    expectMainMenuOnTop();
}

TEST_F(ClassicUnreached, EdgeSwipesGoToThePageOnTopAndOpenAndCloseTheSideMenu) {
    flickFrom(SideSlideDirection::Left);
    // The detector does not exist until initSideSlideSupport() is called, so the flick above has
    // nothing to act on.
    EXPECT_EQ(root().getSideSlideSupport(), nullptr);
    EXPECT_FALSE(root().isSideMenuOpen()) << "no swipes until they are asked for";

    root().initSideSlideSupport();
    root().showSkillLayer();
    settle();
    ASSERT_NE(classicPage<SudokuSkillSelectLayer>(), nullptr);
    // A flick from the right edge means back to the skill page, so it closes and the main menu
    // shows again.
    flickFrom(SideSlideDirection::Right);
    expectMainMenuOnTop();

    // Told to the root directly, without a touch. With the main menu on top, left opens the side
    // menu.
    root().onSideSlided(SideSlideDirection::Left);
    settle();
    EXPECT_TRUE(root().isSideMenuOpen());
    EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Back);
    // A second slide from the left keeps the menu open instead of toggling it. Only the slide from
    // the right closes it.
    root().onSideSlided(SideSlideDirection::Left);
    EXPECT_TRUE(root().isSideMenuOpen());
    root().onSideSlided(SideSlideDirection::Right);
    settle();
    EXPECT_FALSE(root().isSideMenuOpen());
    EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Menu);
}

} // namespace
} // namespace tilvaro
