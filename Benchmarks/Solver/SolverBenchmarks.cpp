#include "Benchmarks/Goal.h"
#include "Solver/SudokuSolver.h"
#include "Tests/Support/Reference/ReferenceSolver.h"

#include <cmath>
#include <ctime>

namespace tilvaro {
namespace {

const std::vector<reference::Puzzle>& puzzles() {
    static const auto made = reference::randomMinimalPuzzles(20'000, /*seed=*/1);
    return made;
}

/// Hard, expert and training puzzles are found by grading thousands of tries.
void solveRandomMinimalPuzzles(benchmark::State& state) {
    const auto& tries = puzzles();
    SudokuSolver solver;
    const std::clock_t start = std::clock();
    for ([[maybe_unused]] const auto iteration : state) {
        for (const reference::Puzzle& puzzle : tries) {
            Grid grid = puzzle.givens;
            _solve_solution_data_ stats;
            benchmark::DoNotOptimize(solver.autoSolveCompleted(grid, stats));
        }
    }
    const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    const double solves = static_cast<double>(state.iterations()) * static_cast<double>(tries.size());
    bench::Goals(state).atMost("autoSolveCompleted, mean", milliseconds / solves, 0.4, " ms");
}
BENCHMARK(solveRandomMinimalPuzzles)->Unit(benchmark::kMillisecond);

/// How rare each grade is decides how long the generator needs to find it: about 8.5% of random minimal puzzles are
/// medium, one in 1,150 hard and one in 350 expert. A share passes within three standard errors of its sample.
void gradeRandomMinimalPuzzles(benchmark::State& state) {
    const auto& tries = puzzles();
    SudokuSolver solver;
    const double sample = static_cast<double>(tries.size());
    bench::Goals goals(state);
    const auto expectShare = [&](std::string_view grade, double expected, auto accepts) {
        const auto count = std::ranges::count_if(tries, [&](reference::Puzzle puzzle) {
            _solve_solution_data_ stats;
            return accepts(puzzle.givens, stats);
        });
        const double margin = 3 * std::sqrt(expected * (1 - expected) / sample);
        constexpr double Percent = 100;
        goals.between(grade, Percent * static_cast<double>(count) / sample, Percent * (expected - margin),
                      Percent * (expected + margin), "%");
    };
    for ([[maybe_unused]] const auto iteration : state) {
        expectShare("medium", 0.085, [&](Grid& grid, auto&) { return solver.autoSolveByMedium(grid); });
        expectShare("hard", 1 / 1150.0,
                    [&](Grid& grid, auto& stats) { return solver.autoSolveByAdvance(grid, stats).accepted; });
        expectShare("expert", 1 / 350.0,
                    [&](Grid& grid, auto& stats) { return solver.autoSolveByExpert(grid, stats).accepted; });
    }
}
BENCHMARK(gradeRandomMinimalPuzzles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvaro
