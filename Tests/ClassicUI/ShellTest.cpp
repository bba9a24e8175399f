// The classic look's shell, by taps on the real program: the way in from the modern look, the appearance page, the
// main menu and its side menu, and the pages that they open.

#include "ClassicUI/Pages/AboutLayer.h"
#include "ClassicUI/Pages/AppearanceLayer.h"
#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/Pages/ShareLayer.h"
#include "ClassicUI/Pages/SudokuSelectLayer.h"
#include "ClassicUI/Shell/MainLayer.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "ClassicUI/Widgets/OptionEx.h"
#include "ClassicUI/Widgets/SwitchEx.h"
#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Pages/AppearanceSelectLayer.h"
#include "ModernUI/Pages/Root/MainLayerModern.h"
#include "ModernUI/Pages/Root/RootBackground.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Tests/ClassicUI/ClassicLook.h"
#include "Tests/Support/Game/ClassicHarness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;

// Walks through the classic look by taps: into it from the modern look and back, through the main
// menu, the side menu and the pages, and once through a whole game. The helpers tap and let the
// scene settle, then the tests read the root's top mode, title and page stack, the theme, or
// single pixels of the screen. A change of look reloads the scene, so pages have to be looked up
// again after waitForStart() or relaunch(). ClassicTour repeats the walk for several languages and
// both modes and saves screenshots on the way.
class ClassicShell : public testing::Test, public test::ClassicHarness {
protected:
    static const StringMgr& texts() { return *StringMgr::getInstance(); }
    static ThemeMgr& theme() { return *ThemeMgr::getInstance(); }

    /// Taps an option of the appearance page.
    void tapOption(OptionEx* options, int index) {
        // at() throws on an index that the option row does not have.
        tap(options->getOptions().at(static_cast<std::size_t>(index)));
        settle();
    }

    /// The line of the accent colour under the top bar, as the screen shows it.
    Color topLine() {
        const Node& area = *root().getPageArea();
        // The point is halfway across and one unit above the top edge of the page area.
        return pixelAt(area.convertToWorldSpace({area.getContentSize().width / 2, area.getContentSize().height + 1}));
    }

    // Passes when the menu is the current page and the sole one on the stack, with the top bar's
    // mode and title back to those of the menu.
    void expectMainMenuOnTop() {
        EXPECT_EQ(root().getCurPage(), root().getMainMenu());
        EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Menu);
        EXPECT_EQ(root().getTopTitle(), "TILVARO");
        EXPECT_THAT(root().getPages(), testing::SizeIs(1));
    }
};

TEST_F(ClassicShell, IsReachedFromTheModernLookPageAndKeepsItsColours) {
    launch();
    tapName("btn-setting.png");
    // The list is scrolled to its top before the button is looked up and tapped.
    find<ScrollView>()->jumpToTop();
    tap(findByName("btn-skin.png"));
    settle();
    ASSERT_NE(page<AppearanceSelectLayer>(), nullptr);
    saveScreenshot("modern-look-page");
    tapText("Outdated");
    waitForStart();

    // The reloaded scene opens on the classic appearance page, in the dark by default.
    auto* appearance = classicPage<AppearanceLayer>();
    ASSERT_NE(appearance, nullptr);
    EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Appearance);
    EXPECT_EQ(theme().getCurTheme(), AppTheme::Classic);
    EXPECT_EQ(stage().getVisibleSize().width, 640);
    // Kept by value, to be compared with the background after the change of mode.
    const Color dark = theme().getColorOfBackground();
    saveScreenshot("classic-appearance-dark");

    // Option 1 of the modes is the light one.
    tapOption(appearance->getModeOptions(), 1);
    EXPECT_EQ(theme().getCurThemeMode(), ThemeMode::Light);
    EXPECT_NE(theme().getColorOfBackground(), dark);
    // The theme's value alone would not show that the screen was repainted, so a pixel is compared
    // as well.
    EXPECT_TRUE(test::ClassicLook::near(pixelAt({5, 5}), theme().getColorOfBackground()));
    EXPECT_EQ(appearance->getModeUnderline()->getColor(), ColorMgr::getInstance()->getColorByIndex(0));
    const Color accent = ColorMgr::getInstance()->getColorByIndex(2);
    // The line must not have the new accent yet, or the same check after the choice would prove
    // nothing.
    EXPECT_FALSE(test::ClassicLook::near(topLine(), accent));
    tapOption(appearance->getColorOptions(), 2);
    EXPECT_EQ(theme().getDefaultColorIndex(), 2);
    EXPECT_EQ(appearance->getColorUnderline()->getColor(), accent);
    EXPECT_TRUE(test::ClassicLook::near(topLine(), accent));
    saveScreenshot("classic-appearance-light");

    // The theme, the mode and the accent all have to come back from storage, and the program now
    // opens on the main menu, not on the appearance page.
    relaunch();
    EXPECT_EQ(theme().getCurTheme(), AppTheme::Classic);
    EXPECT_EQ(theme().getCurThemeMode(), ThemeMode::Light);
    EXPECT_EQ(theme().getDefaultColorIndex(), 2);
    expectMainMenuOnTop();
    EXPECT_TRUE(test::ClassicLook::near(pixelAt({320, 20}), theme().getColorOfBackground()));
    EXPECT_TRUE(test::ClassicLook::near(topLine(), accent));
}

TEST_F(ClassicShell, FillsTheMarginsOfAWindowOfAnotherShapeWithItsGround) {
    launchClassic();
    // The screen's shape, at 0.9 of its size, between margins of 37 pixels.
    struct Window {
        // At 0.9 of its size the screen leaves a tenth of the surface's width free, half of it on
        // either side. The destructor restores the surface even when an assertion leaves the test
        // early, so later tests get the usual shape.
        Window() { stage().setSurfaceSize({Stage::ScreenShape.width, 1200}); }
        ~Window() { stage().setSurfaceSize(Stage::ScreenShape); }
    } window;
    const auto margin = [this] {
        draw();
        // Column 2 lies well inside the left margin of 37 pixels. The frame has to be drawn first,
        // or the pixel would be from before the change.
        return Renderer::read({.viewport = {2, 600, 1, 1}}).at(0, 0);
    };
    EXPECT_TRUE(test::ClassicLook::near(margin(), theme().getColorOfBackground()));
    tapTile(texts().getTextOfAppearance());
    auto* appearance = classicPage<AppearanceLayer>();
    ASSERT_NE(appearance, nullptr);
    // The mode changes while the window keeps its shape, so the margin has to follow the new
    // background.
    tapOption(appearance->getModeOptions(), 1);
    EXPECT_TRUE(test::ClassicLook::near(margin(), theme().getColorOfBackground()));

    // And the modern look takes its own again.
    tapOption(appearance->getThemeOptions(), 1);
    waitForStart();
    // The margin is still there after the reload, so the pixel read next is not part of the page.
    EXPECT_EQ(stage().viewport().origin.x, 37);
    EXPECT_TRUE(test::ClassicLook::near(margin(), RootBackground::Ground));
}

TEST_F(ClassicShell, IsOfferedOnlyOnceItIsBuilt) {
    // Replaces the classic look's kits by nothing. It has to be in place before the launch and is
    // a named object so that it lasts until the end of the test.
    const kits::Replacement unbuilt(Look::Classic, nullptr, nullptr);
    launch();
    tapName("btn-setting.png");
    find<ScrollView>()->jumpToTop();
    tap(findByName("btn-skin.png"));
    settle();
    ASSERT_NE(page<AppearanceSelectLayer>(), nullptr);
    EXPECT_EQ(findByName("Button_classic"), nullptr);
}

TEST_F(ClassicShell, HasNoBackKey) {
    launchClassic();
    tapTile(texts().getTextOfAbout());
    // The back key leaves the page where it is. The way back is the top button or the page's own.
    pressBack();
    EXPECT_NE(classicPage<AboutLayer>(), nullptr);
}

TEST_F(ClassicShell, ChoosingTheNewLookReloadsTheModernOne) {
    launchClassic();
    tapTile(texts().getTextOfAppearance());
    auto* appearance = classicPage<AppearanceLayer>();
    ASSERT_NE(appearance, nullptr);
    tapOption(appearance->getThemeOptions(), 1);
    waitForStart();
    EXPECT_EQ(theme().getCurTheme(), AppTheme::Modern);
    // The two instances tell which look's scene is loaded: the modern one has to exist and the
    // classic one has to be gone.
    ASSERT_NE(MainLayerModern::_instance, nullptr);
    EXPECT_EQ(MainLayer::_instance, nullptr);
}

TEST_F(ClassicShell, TheTopBarRollsInWhatThePageOnTopAsksFor) {
    launchClassic();
    Node* icon = findByName("menu_button");
    ASSERT_NE(icon, nullptr);
    // The drawn width is the content's width times the scale, and it has to be 40 whatever the
    // size of the image.
    EXPECT_NEAR(icon->getScale() * icon->getContentSize().width, 40, 0.01);

    // The menu mode is already set, so asking for it again must not start the roll.
    root().setTopMode(TOP_BAR_MODE::Menu);
    EXPECT_FALSE(icon->hasRunningActions());
    // This mode is stored, as the next check of getTopMode() shows, but the icon does not roll for
    // it.
    root().setTopMode(static_cast<TOP_BAR_MODE>(13));
    EXPECT_FALSE(icon->hasRunningActions());
    EXPECT_EQ(root().getTopMode(), static_cast<TOP_BAR_MODE>(13));
    // Now the mode does change, from 13 back to the menu's, and the icon rolls.
    root().setTopMode(TOP_BAR_MODE::Menu);
    EXPECT_TRUE(icon->hasRunningActions());
    // The title is the one already shown, so it does not roll either.
    root().setTopTitle("TILVARO");
    EXPECT_FALSE(findByName("Text_title")->hasRunningActions());
}

TEST_F(ClassicShell, TheSideMenuOpensAndClosesWithTheTopButton) {
    launchClassic();
    MainMenu& menu = *root().getMainMenu();
    // The same button opens and closes the side menu. While the menu is open the button is in its
    // back mode and the tiles are disabled.
    tapTopButton();
    EXPECT_TRUE(root().isSideMenuOpen());
    EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Back);
    EXPECT_FALSE(menu.isControlEnabled());
    saveScreenshot("classic-side-menu");

    // The switch stores its setting at once.
    auto* row = dynamic_cast<MenuSwitchItem*>(root().getSideMenu()->getItems().front());
    ASSERT_NE(row, nullptr);
    const bool before = SettingMgr::getInstance()->isMenuRandomColor();
    EXPECT_EQ(row->isSwitchOpened(), before);
    tap(&row->getSwitch());
    settle();
    EXPECT_EQ(SettingMgr::getInstance()->isMenuRandomColor(), !before);

    tapTopButton();
    EXPECT_FALSE(root().isSideMenuOpen());
    expectMainMenuOnTop();
    EXPECT_TRUE(menu.isControlEnabled());

    // While it is open, a tap on what shows of the dimmed tiles opens nothing, and closes it.
    tapTopButton();
    const IMainMenuItem& tile = *menu.getItems().front();
    // The point is given in the tile's own space, near its left edge, and turned into a world
    // point for the tap.
    tap(tile.convertToWorldSpace({20, 100}));
    settle();
    EXPECT_FALSE(root().isSideMenuOpen());
    // With one page on the stack, the tap cannot have opened the tile's page.
    expectMainMenuOnTop();
}

TEST_F(ClassicShell, EveryTileOpensItsPageOrSharesTheGame) {
    launchClassic();
    // The titles are collected first, and the loop then finds each tile by its title, not by a
    // pointer kept across page changes.
    std::vector<std::string> titles;
    for (const IMainMenuItem* tile : root().getMainMenu()->getItems()) {
        const auto* square = dynamic_cast<const CommonItem*>(tile);
        // The tile of the game is not a CommonItem and so has no title to ask for. The cast gives
        // null for it, and its text is used instead.
        titles.push_back(square ? square->getTitle() : texts().getTextOfSudokuGame());
    }
    // The store of this platform cannot be reached, so there is no tile for it.
    EXPECT_EQ(titles.size(), 10U);
    for (const std::string& title : titles) {
        // Takes away the calls recorded so far, so that the check for sharing sees just those of
        // this tile.
        device().takeCalls();
        tapTile(title);
        if (title == texts().getTextOfShare()) {
            EXPECT_THAT(device().takeCalls(), testing::Contains("shareApp Play Sudoku together. "));
            EXPECT_TRUE(showsText("Copied to clipboard."));
            // Sharing opens no page, so this tile skips the checks of the page stack below.
            EXPECT_EQ(root().getCurPage(), root().getMainMenu());
            advance(2);
            continue;
        }
        // The stack holds the main menu and the page just opened.
        EXPECT_THAT(root().getPages(), testing::SizeIs(2)) << title;
        // Each page has an icon of its own, but the selection page keeps the menu's.
        EXPECT_TRUE(title == texts().getTextOfSudokuGame() || root().getTopMode() != TOP_BAR_MODE::Menu) << title;
        tapTopButton();
        expectMainMenuOnTop();
    }
}

/// Each tile opens its page, and back returns to the menu, in each mode and in three languages.
class ClassicTour : public ClassicShell, public testing::WithParamInterface<std::tuple<Language, ThemeMode>> {};

// One long walk, in which each step starts from the page where the last one ended. The order of
// the taps therefore matters, and a new step has to return to where the next one begins.
TEST_P(ClassicTour, EveryTileOpensItsPageAndBackReturns) {
    const auto [language, mode] = GetParam();
    // The name tells the screenshots of the runs apart: German in the light mode gives "de-light",
    // and the first picture is "classic-de-light-menu".
    const std::string name = std::string(language == Language::English  ? "en"
                                         : language == Language::German ? "de"
                                                                        : "zh") +
                             (mode == ThemeMode::Dark ? "-dark" : "-light");
    launchClassic(language);
    // The mode is set on the theme directly, not through the appearance page, so the root and the
    // menu have to be told to take up the new colours.
    theme().setCurThemeMode(mode);
    root().updateAppearance();
    root().getMainMenu()->updateAppearance();
    settle();
    saveScreenshot("classic-" + name + "-menu");
    tapTopButton();
    saveScreenshot("classic-" + name + "-side-menu");
    tapTopButton();

    // Opens a tile's page, takes its picture and returns by the top button. The check of the
    // current page is needed because the selection page keeps the menu's top mode, which alone
    // would not show that it opened.
    const auto visit = [&](const std::string& tile, TOP_BAR_MODE topMode, const std::string& shot) {
        tapTile(tile);
        EXPECT_NE(root().getCurPage(), root().getMainMenu()) << tile;
        EXPECT_EQ(root().getTopMode(), topMode) << tile;
        advance(1);
        saveScreenshot("classic-" + name + "-" + shot);
        tapTopButton();
        expectMainMenuOnTop();
    };
    visit(texts().getTextOfSudokuGame(), TOP_BAR_MODE::Menu, "select");
    visit(texts().getTextOfTutorial(), TOP_BAR_MODE::Tutorial, "tutorial-page");
    visit(texts().getTextOfAppearance(), TOP_BAR_MODE::Appearance, "appearance");
    visit(texts().getTextOfAbout(), TOP_BAR_MODE::About, "about");

    // And the pages' own back buttons.
    tapTile(texts().getTextOfAbout());
    tap(classicPage<AboutLayer>()->getBackButton());
    settle();
    expectMainMenuOnTop();
    tapTile(texts().getTextOfSudokuGame());
    tapRow(texts().getTextOfBack());
    expectMainMenuOnTop();

    // A game, with its loading page, its menus, its tutorial and its result.
    tapTile(texts().getTextOfSudokuGame());
    // Choosing a difficulty starts a game. The picture has to be taken before
    // waitForClassicGame(), which waits until the loading is over.
    tapRow(texts().getDifficultyName(SudokuDifficulty::Medium));
    saveScreenshot("classic-" + name + "-loading");
    waitForClassicGame();
    // Notes leave the cell unsolved, so both calls find the same first cell and it ends up with
    // the notes 1 and 7.
    enterNote(unsolvedCells().front(), 1);
    enterNote(unsolvedCells().front(), 7);
    saveScreenshot("classic-" + name + "-game");
    tapTopButton();
    advance(1);
    saveScreenshot("classic-" + name + "-game-menu");
    // The restart row opens a page of its own, and nothing is confirmed there. The top button
    // leads back to the game's menu, where the exit row is tapped next.
    tapRow(texts().getTextOfRestart());
    advance(1);
    saveScreenshot("classic-" + name + "-restart");
    tapTopButton();
    tapRow(texts().getTextOfExitGame());
    advance(1);
    saveScreenshot("classic-" + name + "-exit");
    // The first tap leaves the exit page for the game's menu and the second leaves that menu for
    // the game, where the tutorial button is.
    tapTopButton();
    tapTopButton();
    tapTutorialButton();
    advance(1);
    saveScreenshot("classic-" + name + "-tutorial");
    tapTopButton();
    solve();
    // The result does not come at once after the last digit, so the test runs on until its page is
    // there and stops if it does not come.
    require(runUntil([] { return classicPage<ResultLayer>() != nullptr; }), "waiting for the result");
    advance(1);
    saveScreenshot("classic-" + name + "-result");
    tapText(texts().getTextOfShare());
    saveScreenshot("classic-" + name + "-share");
    // The share layer lies over the result and has to be closed by its own button before the
    // result's back can be tapped.
    tap(classicPage<ResultLayer>()->getShareLayer()->getBackButton());
    tapText(texts().getTextOfBack());
    expectMainMenuOnTop();
}

// Three languages times two modes give six runs of the tour.
INSTANTIATE_TEST_SUITE_P(, ClassicTour,
                         testing::Combine(testing::Values(Language::English, Language::German, Language::Chinese),
                                          testing::Values(ThemeMode::Dark, ThemeMode::Light)));

} // namespace
} // namespace tilvaro
