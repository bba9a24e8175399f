/*
 * Measures what a screen costs to show: its draw calls, and the processor time that the calling
 * thread spends on a frame. The frame timer steps and prepares the scene between two readings of
 * the thread's clock, and `measure` keeps the worst of both figures from one screen to the next.
 */
#include "Benchmarks/App/FrameCost.h"

#include "Engine/Rendering/Renderer.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Tests/Support/Engine/Harness.h"

#include <time.h>

#include <algorithm>

namespace tilvaro::bench {

using namespace engine;

double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double millisecondsPerFrame(engine::test::Harness& harness, int frames) {
    const Surface surface{.viewport = stage().viewport(), .size = stage().getVisibleSize()};
    const double start = threadSeconds();
    for (int frame = 0; frame < frames; ++frame) {
        harness.step();
        renderer().prepare(harness.scene(), {}, surface);
    }
    // A mean over the run, so `frames` must be above 0: 200 frames in 0.1 s give 0.5 ms.
    return 1000 * (threadSeconds() - start) / frames;
}

Cell fillWithNotes(ISudokuLayer& board) {
    // Remains the answer when the board has no cell for the player.
    Cell last = NoCell;
    for (const Cell cell : board.layout().cells())
        if (ISudokuItem* item = board.getSudokuItem(cell); item->getSudokuItemType() == SudokuItemType::Player) {
            item->setCellState(CellState::notes({1, 3, 5, 7, 9}));
            last = cell;
        }
    return last;
}

void WorstFrame::measure(engine::test::Harness& harness, int frames) {
    drawCalls = std::max(drawCalls, harness.draw());
    frameTime = std::max(frameTime, millisecondsPerFrame(harness, frames));
}

} // namespace tilvaro::bench
