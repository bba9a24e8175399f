#include "Benchmarks/App/FrameCost.h"
#include "Benchmarks/Goal.h"
#include "ClassicUI/ClassicGameKit.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"

#include <ctime>

namespace tilvaro {
namespace {

using namespace engine;

/// Of the whole process, as building a game screen also asks the worker for its puzzle.
double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// The classic game screen of each variant on a page of the screen's size, with notes in every open cell and a cell
/// selected: how long it takes to build, what a frame costs and how many draw calls it takes, with either keypad.
void classicGameScreens(benchmark::State& state) {
    engine::test::Harness harness;
    test::Installation installation;
    test::Installation::loadTexts();
    ThemeMgr::setupCommonResources();
    ThemeMgr::setupLookResources(AppTheme::Classic);
    ThemeMgr::getInstance()->setCurTheme(AppTheme::Classic);
    SettingMgr::getInstance()->setHighlightArea(true);
    const std::optional<kits::Replacement> classic =
        kits::isBuilt(Look::Classic) ? std::nullopt
                                     : std::optional<kits::Replacement>(std::in_place, Look::Classic,
                                                                        std::make_shared<ClassicGameKit>(), nullptr);

    double buildSeconds = 0;
    double buildProcessor = 0;
    bench::WorstFrame worst;
    for ([[maybe_unused]] auto iteration : state) {
        for (const SudokuType type : ConfigStringMgr::getFullGameList()) {
            if (!isOfferedIn(type, Look::Classic))
                continue;
            // The one-panel keypad in turn, whose keys have faces.
            const bool single = static_cast<int>(type) % 2 == 0;
            SettingMgr::getInstance()->setKeyboardType(single ? KeyboardType::Single : KeyboardType::Double);
            harness.scene().removeAllChildren();
            auto* page = harness.scene().add<Node>();
            page->setContentSize(stage().getVisibleSize());
            ISudokuGame* game = kits::game(Look::Classic)->createGame();
            page->addChild(game);

            // The board is built while the loading page covers the screen.
            bool built = false;
            int frames = 0;
            const double start = cpuSeconds();
            game->createLayerLaszy(type, SudokuDifficulty::Medium, SudokuGameMode::Practise, 0, Look::Classic,
                                   [&built](Node*) { built = true; });
            for (; !built; ++frames)
                harness.step();
            buildProcessor = std::max(buildProcessor, cpuSeconds() - start);
            buildSeconds = std::max(buildSeconds, frames * engine::test::Harness::FrameTime);

            bool loaded = false;
            game->loadLevel(0, [&loaded](Node*) { loaded = true; });
            harness.runUntil([&loaded] { return loaded; });
            game->resumeGame();
            ISudokuLayer& board = *game->getSudokuLayer();
            board.selectItem(bench::fillWithNotes(board));
            harness.advance(0.5);
            worst.measure(harness);
        }
    }
    bench::Goals(state)
        .atMost("board built", buildSeconds, 0.5, " s")
        .atMost("processor while building", buildProcessor, 0.5, " s")
        .atMost("draw calls", worst.drawCalls, 100)
        .atMost("frame", worst.frameTime, 1, " ms");
}
BENCHMARK(classicGameScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvaro
