/*
 * Solves random puzzles to the end by hints alone and times how long each hint takes to find.
 * Every round of the inner loop asks for a hint on the current board and applies it, so the
 * samples cover all stages of a puzzle, from the bare givens to the last cell.
 */
#include "Benchmarks/Goal.h"
#include "Core/Texts/HintString.h"
#include "Hint/HintApplier.h"
#include "Hint/HintFinder.h"
#include "Hint/PlainHintBoard.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Reference/ReferenceSolver.h"

#include <ctime>

namespace tilvaro {
namespace {

constexpr double FrameMilliseconds = 16;

double cpuMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// The time to find and build each hint on the way through random minimal puzzles.
void findAndBuildHints(benchmark::State& state) {
    const test::Installation installation;
    test::Installation::loadTexts();
    // Called ahead of the loop, so that its first use is not timed with a hint.
    HintString::getInstance();
    const auto puzzles = reference::randomMinimalPuzzles(500, 1);

    std::vector<double> times;
    for ([[maybe_unused]] const auto round : state) {
        for (const auto& [givens, answer] : puzzles) {
            PlainHintBoard board(givens, answer);
            while (!board.isCompleted()) {
                const double start = cpuMilliseconds();
                const auto hint = HintFinder(board).getHint();
                times.push_back(cpuMilliseconds() - start);
                // Outside the timing, but needed for the loop to end: it moves the board on. An
                // unfinished board must yield a hint, as the result is dereferenced.
                HintApplier(board).applyHint(*hint);
            }
        }
    }
    // The slowest is only shown; the goal lets one hint in a hundred take longer than a frame.
    state.counters["slowest ms"] = bench::percentile(times, 1);
    bench::Goals(state).atMost("99% of hints", bench::percentile(times, 0.99), FrameMilliseconds, " ms");
}
BENCHMARK(findAndBuildHints)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvaro
