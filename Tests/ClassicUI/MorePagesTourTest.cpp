// The pages of the challenge, the collections, the history, the calculator and the settings, opened from the main
// menu in each mode and in a short and a long language, and left by the top bar's button.

#include "ClassicUI/Pages/Calculator/SudokuCalculatorLayer.h"
#include "ClassicUI/Pages/Challenge/ChallengeLayer.h"
#include "ClassicUI/Pages/Collections/Sudoku17SelectLayer.h"
#include "ClassicUI/Pages/Collections/SudokuCollectionLayer.h"
#include "ClassicUI/Pages/History/HistoryLayer.h"
#include "ClassicUI/Pages/PageParts.h"
#include "ClassicUI/Pages/Settings/SettingLayer.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "ClassicUI/Widgets/LoadingUI.h"
#include "ClassicUI/Widgets/MenuItems.h"
#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Tests/Support/Game/ClassicHarness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

class ClassicPagesTour : public testing::Test,
                         public test::ClassicHarness,
                         public testing::WithParamInterface<std::tuple<Language, ThemeMode>> {
protected:
    static const StringMgr& texts() { return *StringMgr::getInstance(); }

    /// A collection's row of the collections page.
    void openCollection(std::size_t row) {
        tap(classicPage<SudokuCollectionLayer>()->getMenu()->getItems().at(row));
        settle();
    }

    void expectMainMenuOnTop() {
        EXPECT_EQ(root().getCurPage(), root().getMainMenu());
        EXPECT_EQ(root().getTopTitle(), "TILVARO");
        EXPECT_THAT(root().getPages(), testing::SizeIs(1));
    }
};

TEST_P(ClassicPagesTour, EachPageOpensFromItsTileAndTheTopButtonLeavesIt) {
    const auto [language, mode] = GetParam();
    const std::string name =
        std::string(language == Language::English ? "en" : "de") + (mode == ThemeMode::Dark ? "-dark" : "-light");
    launchClassic(language);
    ThemeMgr::getInstance()->setCurThemeMode(mode);
    root().updateAppearance();
    root().getMainMenu()->updateAppearance();
    settle();

    const auto visit = [&](const std::string& tile, TOP_BAR_MODE topMode, const std::string& shot) {
        tapTile(tile);
        EXPECT_EQ(root().getTopMode(), topMode) << tile;
        advance(1);
        saveScreenshot("classic-" + name + "-" + shot);
    };
    visit(texts().getTextOfChallenge(), TOP_BAR_MODE::Challenge, "challenge");
    EXPECT_EQ(root().getTopTitle(), texts().getTextOfChallenge());
    tapTopButton();
    expectMainMenuOnTop();

    visit(texts().getTextOfHistory(), TOP_BAR_MODE::History, "history-empty");
    tapTopButton();
    expectMainMenuOnTop();

    visit(texts().getTextOfSetting(), TOP_BAR_MODE::Setting, "settings");
    tapTopButton();
    expectMainMenuOnTop();

    visit(texts().getTextOfCollection(), TOP_BAR_MODE::Collection, "collections");
    openCollection(0);
    require(runUntil([this] {
                auto* page = find<Sudoku17SelectLayer>();
                return page && page->isDataLoaded() && page->boardView().isBuilt();
            }),
            "waiting for the level");
    advance(1);
    saveScreenshot("classic-" + name + "-sudoku17");
    EXPECT_EQ(root().getTopTitle(), texts().getSudokuName(SudokuType::Sudoku17));
    EXPECT_EQ(root().getTopMode(), TOP_BAR_MODE::Collection);
    tapTopButton();
    EXPECT_EQ(root().getTopTitle(), texts().getTextOfCollection());
    openCollection(1);
    advance(1);
    saveScreenshot("classic-" + name + "-hardest");
    tapTopButton();
    tapTopButton();
    expectMainMenuOnTop();

    visit(texts().getTextOfCalculator(), TOP_BAR_MODE::Calculator, "calculator-menu");
    tapRow(texts().getSudokuName(SudokuType::Window));
    saveScreenshot("classic-" + name + "-calculator-loading");
    require(runUntil([this] { return classicPage<SudokuCalculatorLayer>() && !find<LoadingUI>(); }),
            "waiting for the calculator");
    settle();
    saveScreenshot("classic-" + name + "-calculator");
    tapTopButton();
    advance(1);
    saveScreenshot("classic-" + name + "-calculator-exit");
    tapRow(texts().getTextOfConfirm());
    expectMainMenuOnTop();
}

INSTANTIATE_TEST_SUITE_P(Each, ClassicPagesTour,
                         testing::Combine(testing::Values(Language::English, Language::German),
                                          testing::Values(ThemeMode::Dark, ThemeMode::Light)));

} // namespace
} // namespace tilvaro
