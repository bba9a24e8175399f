#include "Benchmarks/App/FrameCost.h"
#include "Benchmarks/Goal.h"
#include "ClassicUI/Pages/SudokuSelectLayer.h"
#include "ClassicUI/Pages/TutorialLayer.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Clock.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Renderer.h"
#include "ModernUI/Pages/SudokuMainMenu.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Tutorial/ITutorial.h"
#include "Tests/Support/Game/ClassicHarness.h"
#include "Tests/Support/Game/GameHarness.h"

#include <sys/resource.h>

#include <chrono>

namespace tilvaro {
namespace {

using namespace engine;
using test::GameHarness;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Notes in every open cell of the game on show, and the first of them selected.
void fillWithNotes(GameHarness& game) {
    for (const Cell cell : game.unsolvedCells())
        game.board().getSudokuItem(cell)->setCellState(CellState::notes({1, 3, 5, 7, 9}));
    game.tapCell(game.unsolvedCells().front());
    game.settle();
}

/// From pressing a cell until the screen around it has changed, with nothing else moving.
int framesUntilATapShows(GameHarness& game, Cell cell) {
    constexpr int Reach = 30;
    constexpr int Patience = 10;
    const Vec2 middle =
        GameHarness::centerOf(*game.board().getSudokuItem(cell)) * stage().getPixelScale() + stage().viewport().origin;
    const auto around = [&] {
        const Image picture = game.screenshot();
        std::vector<Color> pixels;
        for (int dx = -Reach; dx <= Reach; ++dx)
            for (int dy = -Reach; dy <= Reach; ++dy)
                pixels.push_back(
                    picture.at(static_cast<int>(middle.x) + dx, picture.height() - static_cast<int>(middle.y) + dy));
        return pixels;
    };
    const std::vector<Color> before = around();
    game.press(GameHarness::centerOf(*game.board().getSudokuItem(cell)));
    int frames = 1;
    for (; frames < Patience && around() == before; ++frames)
        game.step();
    game.release();
    return frames;
}

/// A first launch, which also creates the database.
void launchToTheMenu(benchmark::State& state) {
    GameHarness game;
    game.draw(); // The window is there before the program is launched.
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto iteration : state) {
        game.beginLaunch();
        game.runUntil([] { return GameHarness::page<SudokuMainMenu>() != nullptr; });
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    bench::Goals(state).atMost("menu built", elapsed.count(), 0.5, " s");
}
BENCHMARK(launchToTheMenu)->MeasureProcessCPUTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// The worst of all variants, one after the other in one process, each with notes in every open cell.
void gamePages(benchmark::State& state) {
    GameHarness game;
    game.launch();
    bench::WorstFrame worst;
    int tapFrames = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const SudokuType type : ConfigStringMgr::getGameList()) {
            game.startGame(type, SudokuDifficulty::Medium);
            fillWithNotes(game);
            tapFrames = std::max(tapFrames, framesUntilATapShows(game, game.unsolvedCells().back()));
            game.settle();
            worst.measure(game);
            game.leaveGame();
        }
    }
    bench::Goals(state)
        .atMost("draw calls", worst.drawCalls, 100)
        .atMost("frames until a tap shows", tapFrames, 1)
        .atMost("frame", worst.frameTime, 1, " ms")
        .atMost("memory", peakMegabytes(), 250, " MB");
}
BENCHMARK(gamePages)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Starts a game by tapping its difficulty and returns the longer of two times until its puzzle is on the board:
/// that of the game's clock, in steps of a frame, and that of the wall. The loading screen stays for 0.5 s at least.
double secondsToBuild(GameHarness& game, SudokuType type) {
    game.chooseVariant(type);
    const Node* difficulty = game.findByText(StringMgr::getInstance()->getDifficultyName(SudokuDifficulty::Medium));
    const auto loaded = [&game] {
        const auto* page = GameHarness::page<IGamePage>();
        return page && page->getSudokuGame() && page->getSudokuGame()->getSudokuData(RecordTag::Save).has_value();
    };
    const double clockStart = engine::now();
    const auto wallStart = std::chrono::steady_clock::now();
    game.tap(difficulty);
    game.runUntil(loaded);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    const double clock = engine::now() - clockStart;
    game.waitForGame();
    return std::max(wall.count(), clock);
}

/// The same in the paper look, chosen on the look page, and how long each page takes to be built.
void paperGamePages(benchmark::State& state) {
    GameHarness game;
    game.launch();
    game.chooseLook(Look::Paper);
    bench::WorstFrame worst;
    double buildTime = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const SudokuType type : ConfigStringMgr::getGameList()) {
            buildTime = std::max(buildTime, secondsToBuild(game, type));
            fillWithNotes(game);
            worst.measure(game);
            game.leaveGame();
        }
    }
    bench::Goals(state)
        .atMost("game built", buildTime, 0.5, " s")
        .atMost("draw calls", worst.drawCalls, 100)
        .atMost("frame", worst.frameTime, 1, " ms")
        .atMost("memory", peakMegabytes(), 250, " MB");
}
BENCHMARK(paperGamePages)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same in the classic look, for the variants that it has.
void classicGamePages(benchmark::State& state) {
    test::ClassicHarness game;
    game.launchClassic();
    const StringMgr& texts = *StringMgr::getInstance();
    bench::WorstFrame worst;
    for ([[maybe_unused]] auto iteration : state) {
        for (const SudokuType type : SudokuSelectLayer::getSudokuList()) {
            game.startClassicGame(type, SudokuDifficulty::Medium);
            fillWithNotes(game);
            worst.measure(game);
            game.tapTopButton();
            game.tapRow(texts.getTextOfExitGame());
            game.tapRow(texts.getTextOfConfirm());
        }
    }
    bench::Goals(state)
        .atMost("draw calls", worst.drawCalls, 100)
        .atMost("frame", worst.frameTime, 1, " ms")
        .atMost("memory", peakMegabytes(), 250, " MB");
}
BENCHMARK(classicGamePages)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The classic pages that show a board of each variant in turn: the selection page with its preview, and the tutorial
/// page with its tutorial on the first page.
void classicBoardPages(benchmark::State& state) {
    test::ClassicHarness game;
    game.launchClassic();
    const StringMgr& texts = *StringMgr::getInstance();
    double buildSeconds = 0;
    bench::WorstFrame worst;
    const auto measure = [&] {
        game.settle();
        worst.measure(game);
    };
    for ([[maybe_unused]] auto iteration : state) {
        game.tapTile(texts.getTextOfSudokuGame());
        SudokuSelectLayer& selection = *test::ClassicHarness::classicPage<SudokuSelectLayer>();
        for (const SudokuType type : SudokuSelectLayer::getSudokuList()) {
            selection.onSudokuSelected(type);
            int frames = 0;
            for (; !selection.getPreview()->isSudokuLayerCreateCompleted(); ++frames)
                game.step();
            buildSeconds = std::max(buildSeconds, frames * engine::test::Harness::FrameTime);
            measure();
        }
        game.tapTopButton();

        game.tapTile(texts.getTextOfTutorial());
        TutorialLayer& tutorials = *test::ClassicHarness::classicPage<TutorialLayer>();
        for (const SudokuType type : SudokuSelectLayer::getSudokuList()) {
            tutorials.onSudokuSelected(type);
            const ITutorial& tutorial = *tutorials.getTutorial(type);
            game.runUntil([&tutorial] { return tutorial.isCreateSudokuCompleted(); });
            measure();
        }
        game.tapTopButton();
    }
    bench::Goals(state)
        .atMost("preview built", buildSeconds, 0.5, " s")
        .atMost("draw calls", worst.drawCalls, 100)
        .atMost("frame", worst.frameTime, 1, " ms");
}
BENCHMARK(classicBoardPages)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvaro
