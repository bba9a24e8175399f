#pragma once

#include "Core/Grid/Cell.h"

namespace engine::test {
class Harness;
} // namespace engine::test

namespace tilvaro {
class ISudokuLayer;
} // namespace tilvaro

namespace tilvaro::bench {

/// Processor seconds of this thread alone, which draws the frames: the worker that makes the next puzzles does not
/// count.
double threadSeconds();

/// This thread's milliseconds for one frame of the scene on show, stepped and prepared up to where the driver takes
/// over, on average over that many frames.
double millisecondsPerFrame(engine::test::Harness& harness, int frames);

/// Notes in every cell of the board that the player fills; the last of them in the board's layout is answered.
Cell fillWithNotes(ISudokuLayer& board);

/// The most draw calls and the longest frame of the screens measured so far.
struct WorstFrame {
    int drawCalls = 0;
    double frameTime = 0;

    /// Draws the screen on show once, then times `frames` frames of it.
    void measure(engine::test::Harness& harness, int frames = 200);
};

} // namespace tilvaro::bench
