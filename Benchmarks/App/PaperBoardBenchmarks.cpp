#include "Benchmarks/App/FrameCost.h"
#include "Benchmarks/Goal.h"
#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Generator/SudokuMgr.h"
#include "PaperUI/Resources/TextureMgrPaper.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"
#include "Tests/Support/Wireframe/WireframeLook.h"

#include <chrono>

namespace tilvaro {
namespace {

using namespace engine;

/// Every paper board, built and filled in one process, the first with the paper's digits still to be drawn: how long
/// each takes to build and show a puzzle, and, with notes in every open cell, its draw calls and our own time a frame.
void paperBoards(benchmark::State& state) {
    engine::test::Harness harness;
    test::Installation installation;
    const test::LookUnderTest paper(test::TestLook::Paper);
    ThemeMgr::setupCommonResources();
    ThemeMgr::setupLookResources(AppTheme::Modern);
    // The look loads these pictures when it starts.
    TextureMgrPaper::getInstance();
    double buildSeconds = 0;
    bench::WorstFrame worst;
    for ([[maybe_unused]] auto iteration : state) {
        for (const SudokuType type : ConfigStringMgr::getFullGameList()) {
            PuzzleData puzzle;
            const GenerationTicket ticket = SudokuMgr::getInstance()->generateSudoku(
                {type, SudokuDifficulty::Medium}, [&puzzle](const PuzzleData& made) { puzzle = made; });
            harness.runUntil([&puzzle] { return !puzzle.empty(); }, 60);

            const auto start = std::chrono::steady_clock::now();
            ISudokuLayer* board = ISudokuLayer::createSudokuLayer(type, Look::Modern);
            harness.scene().addChild(board);
            board->createLayerLaszy({});
            harness.runUntil([board] { return board->isSudokuLayerCreateCompleted(); });
            board->setSudokuData(puzzle.puzzle, puzzle.answer, puzzle.extra);
            const std::chrono::duration<double> built = std::chrono::steady_clock::now() - start;
            buildSeconds = std::max(buildSeconds, built.count());

            bench::fillWithNotes(*board);
            board->highlightArea(true);
            board->selectItem(board->layout().cells()[40]);
            harness.advance(1);
            worst.measure(harness, 100);
            board->removeFromParent();
        }
    }
    bench::Goals(state)
        .atMost("board built", 1000 * buildSeconds, 150, " ms")
        .atMost("board's draw calls", worst.drawCalls, 20)
        .atMost("frame", worst.frameTime, 0.5, " ms");
}
BENCHMARK(paperBoards)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvaro
