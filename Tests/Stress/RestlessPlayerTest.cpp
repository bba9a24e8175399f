/*
 * Plays the game with random input and demands two things at the end: a main menu that can still
 * be reached, and an empty log. Each test seeds the game's generator and starts the app, then
 * play() draws weighted actions until its events are used up. Those actions deliberately leave
 * state behind for the next one, such as a finger still down or a launch still under way.
 * findsTheWayBack() therefore tidies up first and then leaves page after page, by the back key in
 * the modern look and by buttons in the classic one.
 */
#include "ClassicUI/Pages/GameLayer.h"
#include "ClassicUI/Shell/MainLayer.h"
#include "ClassicUI/Shell/MainMenu.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Rendering/Renderer.h"
#include "ModernUI/Pages/Root/MainLayerModern.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Stress/Amount.h"
#include "Tests/Support/Game/GameHarness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// Does anything at any moment, mostly too fast for slides and loads to finish. The parameter is the seed.
class RestlessPlayer : public testing::TestWithParam<int>, protected test::GameHarness {
protected:
    void play(int events) {
        struct Habit {
            double weight;
            std::function<void()> act;
        };
        // The weights are relative and add up to 86.2. A tap on a control thus comes up in about
        // 58% of events, and a restart in about 0.12%, or three to four times in 3000 events.
        const std::vector<Habit> habits{
            {50, [this] { tap(controlOrAnywhere()); }},
            {10, [this] { tap(anywhere()); }},
            {4, [this] { dragAcross(); }},
            {2, [this] { press(controlOrAnywhere()); }}, // Whatever comes next finds the finger down.
            {2, [this] { release(); }},
            {2, [this] { stage().wheel(anywhere(), static_cast<float>(between(-8, 8))); }},
            {3, [this] { back(); }},
            {12, [this] { linger(); }},
            {0.5, [this] { loseFocus(); }},
            {0.5, [this] { solveAtOnce(); }},
            {0.1, [this] { changeLanguage(); }},
            {0.1, [this] { restart(); }},
        };
        std::vector<double> weights(habits.size());
        std::ranges::transform(habits, weights.begin(), &Habit::weight);
        std::discrete_distribution<size_t> choose(weights.begin(), weights.end());

        for (int event = 0; event < events; ++event) {
            habits[choose(_random)].act();
            // An action may have made the game ask to quit. Starting it again gives the remaining
            // events a running game to act on.
            if (stage().isQuitRequested())
                restart();
            // Events 0, 20, 40 and so on also put the scene through the renderer's preparation, in
            // whatever half-finished state the last action left it.
            if (event % 20 == 0)
                renderer().prepare(scene(), {}, {.viewport = stage().viewport(), .size = stage().getVisibleSize()});
        }
    }

    /// No state is a dead end: the back key, with a yes to its questions, leads to the menu. The classic look has no
    /// back key, and there its top bar's button and the game's menu do.
    bool findsTheWayBack() {
        // The last event may have been a press without a release, and the taps below need the
        // finger up.
        release();
        waitForStart();
        for (int tries = 0; tries < 40 && !isOnAMainMenu(); ++tries) {
            tasks::waitForDelivery(tasks::busy() ? 500ms : 0ms);
            advance(2);
            // The look is decided anew on every try by whether a classic main layer exists.
            if (MainLayer::_instance) {
                leaveClassicPage();
                continue;
            }
            pressBack();
            if (!page<SudokuMainMenu>() && showsText(StringMgr::getInstance()->getTextOfConfirm()))
                confirm();
        }
        // Asked again because the loop also ends when its 40 tries are used up.
        return isOnAMainMenu();
    }

    static bool isOnAMainMenu() {
        // An open side menu counts as not being there yet, even over the main menu.
        if (const MainLayer* classic = MainLayer::_instance)
            return classic->getCurPage() == classic->getMainMenu() && !classic->isSideMenuOpen();
        return page<SudokuMainMenu>() != nullptr;
    }

    void leaveClassicPage() {
        const StringMgr& texts = *StringMgr::getInstance();
        // The confirm text is sought first, so an open question is answered before the exit row is
        // tried. One tap ends the call, and the caller then looks at the new state.
        for (const std::string* text : {&texts.getTextOfConfirm(), &texts.getTextOfExitGame()})
            if (Node* row = findByText(*text)) {
                tap(row);
                settle();
                return;
            }
        tapName("Panel_menu");
    }

private:
    // Both ends are included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }

    template <class Items>
    auto oneOf(const Items& items) {
        // Items must not be empty, as the range would then run from 0 to -1; controlOrAnywhere()
        // checks this before it calls.
        return items[between(0, static_cast<int>(items.size()) - 1)];
    }

    // Draws of 250 and 500 become the fractions 0.25 and 0.5 of the visible size. The braces fix
    // the order of the two draws, so a seed gives the same point.
    Vec2 anywhere() { return stage().getVisibleSize().at(Vec2{between(0, 1000), between(0, 1000)} / 1000); }

    /// Cells are so many that they would take nearly all the taps; they get half at most.
    Vec2 controlOrAnywhere() {
        std::vector<Node*> controls = shownNodes();
        // The coin is tossed once, in the capture, and holds for all nodes of this call: either
        // cells stay among the candidates or none of them does.
        std::erase_if(controls, [cells = between(0, 1) == 0](const Node* node) {
            return node->getTouchMode() == TouchMode::Off || (!cells && dynamic_cast<const ISudokuItem*>(node));
        });
        return controls.empty() ? anywhere() : centerOf(*oneOf(controls));
    }

    void dragAcross() {
        press(anywhere());
        for (int moves = between(1, 4); moves > 0; --moves)
            moveTo(anywhere());
        release();
    }

    void linger() {
        for (int frames = between(1, 12); frames > 0; --frames) {
            tasks::waitForDelivery(tasks::busy() ? 2ms : 0ms);
            // Steps of unequal length, up to an eighth of a second, also let animations meet slow
            // frames.
            stepBy(oneOf(std::array{FrameTime, 0.05, 0.125}));
        }
    }

    void loseFocus() {
        // The touch is cancelled before the save, so a finger held down by an earlier press does
        // not outlast the loss of focus.
        stage().touch(TouchPhase::Cancelled, {});
        AppDelegate::saveRunTime();
    }

    /// Chance alone would never see what lies beyond a solved puzzle.
    void solveAtOnce() {
        const auto* modern = page<GameLayerModern>();
        const auto* classic =
            MainLayer::_instance ? dynamic_cast<GameLayer*>(MainLayer::_instance->getCurPage()) : nullptr;
        if (!(modern && modern->isReady()) && !(classic && classic->isReady()))
            return;
        ISudokuGame* game = &sudokuGame();
        for (const Cell cell : unsolvedCells()) {
            // Each key can end the game, replace it or lock the board, so both are checked again
            // before every cell.
            if (&sudokuGame() != game || !board().isTouchEnabled())
                return;
            board().selectItem(cell);
            // The digit keys follow KeyCode::Number: an answer of 7 is sent as KeyCode::Number +
            // 7.
            game->onKeyboardClick(nullptr, KeyCode::Number + board().getAnswer(cell));
        }
    }

    void changeLanguage() {
        if (!MainLayerModern::_instance || !MainLayerModern::_instance->isInitCompleted())
            return;
        using enum Language;
        const Language language = oneOf(std::array{English, Chinese, French, German, Japanese, Portuguese});
        SettingMgr::getInstance()->setCurrentLanguage(ConfigStringMgr::getLanguageKeyName(language));
        ThemeMgr::getInstance()->loadScene();
        step();
    }

    // Does not wait for the start to finish, so the next events can fall into the launch.
    void restart() {
        quit();
        beginLaunch();
    }

    std::mt19937 _random{static_cast<unsigned>(GetParam())};
};

TEST_P(RestlessPlayer, BreaksNothing) {
    randomGenerator().seed(GetParam());
    beginLaunch();
    play(test::amount("TILVARO_EVENTS", 3000));

    EXPECT_TRUE(findsTheWayBack()) << testing::PrintToString(shownTexts());
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

TEST_P(RestlessPlayer, BreaksNothingInThePaperLook) {
    randomGenerator().seed(GetParam());
    // The look is set before the launch, so the app starts in it.
    ThemeMgr::getInstance()->setLook(Look::Paper);
    beginLaunch();
    play(test::amount("TILVARO_EVENTS", 3000));

    EXPECT_TRUE(findsTheWayBack()) << testing::PrintToString(shownTexts());
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

// The upper end is excluded: an amount of 4 gives the seeds 0 to 3.
INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayer, testing::Range(0, test::amount("TILVARO_SEEDS", 4)));

/// The same, from the classic look, which has no back key.
class RestlessClassicPlayer : public RestlessPlayer {};

TEST_P(RestlessClassicPlayer, BreaksNothing) {
    randomGenerator().seed(GetParam());
    // Here the launch comes first, since the switch of theme is made in a running app and
    // loadScene() then builds the scene for it.
    launch();
    ThemeMgr::getInstance()->setCurTheme(AppTheme::Classic);
    ThemeMgr::getInstance()->loadScene();
    play(test::amount("TILVARO_EVENTS", 3000));

    EXPECT_TRUE(findsTheWayBack()) << testing::PrintToString(shownTexts());
    EXPECT_THAT(logLines(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RestlessClassicPlayer, testing::Range(0, test::amount("TILVARO_SEEDS", 4)));

} // namespace
} // namespace tilvaro
