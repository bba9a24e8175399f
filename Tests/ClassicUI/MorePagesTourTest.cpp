// The pages of the challenge, the collections, the history, the calculator and the settings, opened from the main
// menu in each mode and in a short and a long language, and left by the top bar's button.

#include "ClassicUI/Pages/Calculator/SudokuCalculatorLayer.h"
#include "ClassicUI/Pages/Collections/SudokuCollectionLayer.h"
#include "ClassicUI/Pages/History/HistoryLayer.h"
#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Widgets/ListViewEx.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "Core/Looks/ThemeMgr.h"
#include "Tests/ClassicUI/ClassicPages.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

// The parameter is a language and a mode. One run makes the whole tour in one launched app, so
// each page has to be left for the main menu before the next tile can be tapped.
class ClassicPagesTour : public test::ClassicPages,
                         public testing::WithParamInterface<std::tuple<Language, ThemeMode>> {};

TEST_P(ClassicPagesTour, EachPageOpensFromItsTileAndTheTopButtonLeavesIt) {
    const auto [language, mode] = GetParam();
    // Gives for example "de-dark", which keeps the pictures of the four runs apart.
    const std::string name =
        std::string(language == Language::English ? "en" : "de") + (mode == ThemeMode::Dark ? "-dark" : "-light");
    launchClassic(language);
    ThemeMgr::getInstance()->setCurThemeMode(mode);
    // The pages were built by the launch, before the mode was set, so they must be told to take on
    // its colours.
    root().updateAppearance();
    root().getMainMenu()->updateAppearance();
    // Stored before the history is opened. The page still shows no record at first, until the
    // Killer variant is chosen.
    storeSolved(SudokuType::Killer, SudokuDifficulty::Easy, 754);
    settle();

    const auto visit = [&](const std::string& tile, TOP_BAR_MODE topMode, const std::string& shot) {
        tapTile(tile);
        EXPECT_EQ(root().getTopMode(), topMode) << tile;
        EXPECT_EQ(root().getTopTitle(), tile);
        advance(1);
        saveScreenshot("classic-" + name + "-" + shot);
    };
    const auto leave = [&] {
        tapTopButton();
        expectMainMenuOnTop();
    };
    visit(texts().getTextOfChallenge(), TOP_BAR_MODE::Challenge, "challenge");
    leave();
    visit(texts().getTextOfSetting(), TOP_BAR_MODE::Setting, "settings");
    leave();

    visit(texts().getTextOfHistory(), TOP_BAR_MODE::History, "history-empty");
    // The reference is good only while the page is open, so nothing may use it after leave().
    auto& history = *classicPage<HistoryLayer>();
    choose(*history.getVariantList(), texts().getSudokuName(SudokuType::Killer));
    // The board is not there at once: the pointer is tested first, then whether its cells are
    // built.
    require(runUntil([&history] { return history.getBoard() && history.getBoard()->isBuilt(); }), "the record");
    advance(1);
    saveScreenshot("classic-" + name + "-history");
    tap(history.getVariantList()->getHead());
    advance(1);
    saveScreenshot("classic-" + name + "-history-list");
    // The second tap closes the list again, so that the page is left in its plain state.
    tap(history.getVariantList()->getHead());
    settle();
    leave();

    visit(texts().getTextOfCollection(), TOP_BAR_MODE::Collection, "collections");
    leave();
    open17Givens();
    EXPECT_EQ(root().getTopTitle(), texts().getSudokuName(SudokuType::Sudoku17));
    EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Collection);
    advance(1);
    saveScreenshot("classic-" + name + "-sudoku17");
    // This page was opened from the collections, so the first press of the top button goes back
    // there and only the second reaches the main menu.
    tapTopButton();
    EXPECT_EQ(root().getTopTitle(), texts().getTextOfCollection());
    leave();
    openHardest();
    advance(1);
    saveScreenshot("classic-" + name + "-hardest");
    tapTopButton();
    leave();

    visit(texts().getTextOfCalculator(), TOP_BAR_MODE::Calculator, "calculator-menu");
    tapRow(texts().getSudokuName(SudokuType::Window));
    // Taken straight after the tap, since the loading page is gone once the wait below ends.
    saveScreenshot("classic-" + name + "-calculator-loading");
    require(runUntil([this] { return classicPage<SudokuCalculatorLayer>() && !find<LoadingUI>(); }),
            "waiting for the calculator");
    settle();
    saveScreenshot("classic-" + name + "-calculator");
    // Here the top button only asks whether to leave; the row that confirms does it, which is why
    // leave() is not used.
    tapTopButton();
    advance(1);
    saveScreenshot("classic-" + name + "-calculator-exit");
    tapRow(texts().getTextOfConfirm());
    expectMainMenuOnTop();
}

// Two languages times two modes make four tours.
INSTANTIATE_TEST_SUITE_P(Each, ClassicPagesTour,
                         testing::Combine(testing::Values(Language::English, Language::German),
                                          testing::Values(ThemeMode::Dark, ThemeMode::Light)));

} // namespace
} // namespace tilvaro
