/*
 * Times the puzzle generator and checks what it delivers against goals, from starting up to
 * cancelling a search. Most cases go through `fetch`, which finishes pending tasks before it
 * starts the clock, queues one request and finishes the tasks again before it reads the clock.
 * `timeRequests` repeats this once per iteration, keeps the samples for the percentiles and hands
 * the same times to the benchmark library, which is why its callers are registered with manual
 * time. The cases share one manager and one set of tasks, so each leaves its tasks finished for
 * the next.
 */
#include "Benchmarks/Goal.h"
#include "Core/ConfigStringMgr.h"
#include "Engine/Base/Tasks.h"
#include "Generator/Search/StandardCover.h"
#include "Generator/SudokuMgr.h"
#include "Generator/TrainingSkills.h"
#include "Solver/SudokuSolver.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <thread>

// Requests go through the manager, as the game's do. Times are processor time, which a busy machine does not stretch.

namespace tilvaro {
namespace {

// The clock covers all threads of the process, so work done by a worker counts as well as that of
// the caller.
double processorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Finishes what is still pending, including tasks queued while the manager was created, so that
// none of it runs into a measurement that starts afterwards. `startUp` calls this inside its
// timing instead, to count that work.
SudokuMgr& readyManager() {
    SudokuMgr& manager = *SudokuMgr::getInstance();
    engine::tasks::finishAll();
    return manager;
}

// `data` remains empty if no puzzle arrives, which is how `timeRequests` notices a failure.
struct Timed {
    PuzzleData data;
    double milliseconds = 0;
};

Timed fetch(const PuzzleRequest& request) {
    SudokuMgr& manager = readyManager();
    Timed timed;
    const double start = processorMilliseconds();
    // The callback writes into the local `timed`, so the tasks have to be finished before this
    // function returns.
    const GenerationTicket ticket = manager.generateSudoku(request, [&](const PuzzleData& data) { timed.data = data; });
    engine::tasks::finishAll();
    timed.milliseconds = processorMilliseconds() - start;
    return timed;
}

/// One request for each iteration.
std::vector<double> timeRequests(benchmark::State& state, const PuzzleRequest& request) {
    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        const Timed timed = fetch(request);
        if (timed.data.empty())
            state.SkipWithError("no puzzle was delivered");
        // Reporting an error does not leave the loop body, so the failed request is recorded too.
        // `times` therefore has a sample even if the first request fails, as `percentile`
        // requires.
        times.push_back(timed.milliseconds);
        // The library expects seconds: 250 ms is passed as 0.25.
        state.SetIterationTime(timed.milliseconds / 1000);
    }
    return times;
}

void startUp(benchmark::State& state) {
    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        // The tasks stop before the singletons go, since a running task could still be using them.
        // The manager is then built anew in every iteration.
        engine::tasks::shutDown();
        destroyAllSingletons();
        const double start = processorMilliseconds();
        readyManager();
        times.push_back(processorMilliseconds() - start);
    }
    // A share of 1 picks the last of the sorted samples, the slowest.
    bench::Goals(state).atMost("slowest", bench::percentile(times, 1), 300, " ms");
}
BENCHMARK(startUp)->Iterations(10)->Unit(benchmark::kMillisecond);

void proveSudoku17Unique(benchmark::State& state) {
    std::vector<Cells> puzzles;
    // The levels are fetched and converted before the clock starts, so only the proofs are timed.
    std::ranges::transform(readyManager().getSudoku17Levels(), std::back_inserter(puzzles), toCells);
    StandardCover solver;
    const double start = processorMilliseconds();
    for ([[maybe_unused]] const auto iteration : state)
        if (!std::ranges::all_of(puzzles, [&](const Cells& puzzle) { return solver.isSudokuOnlyOneAnswer(puzzle); }))
            state.SkipWithError("a level has not exactly one answer");
    const double proofs = static_cast<double>(state.iterations()) * static_cast<double>(puzzles.size());
    // Milliseconds become microseconds per proof: 20 ms for 2 rounds of 1,000 levels are 10 us.
    bench::Goals(state).atMost("mean", 1000 * (processorMilliseconds() - start) / proofs, 15, " us");
}
BENCHMARK(proveSudoku17Unique)->Unit(benchmark::kMillisecond);

// One type at one difficulty, as registered below. Of its 60 samples the median is index 29 (0.5 *
// 59, cut off) and the 95% figure index 56, so three slower requests do not count against the
// goal.
void variant(benchmark::State& state) {
    const PuzzleRequest request{static_cast<SudokuType>(state.range(0)), static_cast<SudokuDifficulty>(state.range(1))};
    const bool standardEasy = request.type == SudokuType::Standard && request.difficulty == SudokuDifficulty::Easy;
    const std::vector<double> times = timeRequests(state, request);
    bench::Goals(state)
        .atMost("median", bench::percentile(times, 0.5), standardEasy ? 1 : 100, " ms")
        .atMost("95%", bench::percentile(times, 0.95), 500, " ms");
}
BENCHMARK(variant)
    ->ArgNames({"type", "difficulty"})
    ->Apply([](benchmark::internal::Benchmark* cases) {
        // Each pair becomes a case of its own; the enums travel as integers and `variant` casts
        // them back in the same order.
        for (const SudokuType type : ConfigStringMgr::getFullGameList())
            for (const SudokuDifficulty difficulty : ConfigStringMgr::getGameDifficultyList())
                cases->Args({static_cast<int>(type), static_cast<int>(difficulty)});
    })
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A peer's median and 95th percentile in milliseconds, which scripts/benchmarks.sh measures in the same run and
/// passes as "MEDIAN P95" in `variable`; without it, the figures last recorded.
std::array<double, 2> peerFigures(const char* variable, std::array<double, 2> recorded) {
    const char* measured = std::getenv(variable);
    if (measured == nullptr)
        return recorded;
    std::istringstream text(measured);
    std::array<double, 2> figures{};
    // Both numbers must be readable: "50" alone fails at the second and gives the recorded pair,
    // never a mix of the two.
    return text >> figures[0] >> figures[1] ? figures : recorded;
}

/// The levels that Solo, of Debian's sgt-puzzles, also makes, against its figures. More requests than `variant`
/// makes, since the hard ones vary a lot.
void besidePeer(benchmark::State& state, PuzzleRequest request, const char* variable, std::array<double, 2> recorded) {
    // The goals are the peer's own figures, so a case meets them by being at least as fast at the
    // median and at the 95th percentile.
    const std::vector<double> times = timeRequests(state, request);
    const auto [median, slow] = peerFigures(variable, recorded);
    bench::Goals(state)
        .atMost("median", bench::percentile(times, 0.5), median, " ms")
        .atMost("95%", bench::percentile(times, 0.95), slow, " ms");
}
// Median first, then the 95th percentile, the order in which `besidePeer` unpacks them.
constexpr std::array SoloAdvanced{54.0, 211.0};
constexpr std::array SoloBasicKiller{3.9, 16.7};
constexpr PuzzleRequest ClassicHard{SudokuType::Standard, SudokuDifficulty::Hard};
constexpr PuzzleRequest RingHard{SudokuType::Ring, SudokuDifficulty::Hard};
constexpr PuzzleRequest KillerEasy{SudokuType::Killer, SudokuDifficulty::Easy};
BENCHMARK_CAPTURE(besidePeer, classicHardVsSoloAdvanced, ClassicHard, "TILVARO_PEER_SOLO_ADVANCED", SoloAdvanced)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Held to the same variable and figures as the classic hard levels.
BENCHMARK_CAPTURE(besidePeer, ringHardVsSoloAdvanced, RingHard, "TILVARO_PEER_SOLO_ADVANCED", SoloAdvanced)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(besidePeer, killerEasyVsSoloBasicKiller, KillerEasy, "TILVARO_PEER_SOLO_BASIC_KILLER",
                  SoloBasicKiller)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The others are the best found when the time ran out.
void acceptedByGrader(benchmark::State& state, SudokuDifficulty difficulty) {
    SudokuSolver solver;
    double accepted = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // A new grid for each puzzle, unpacked from the delivered data.
        Grid grid = toGrid(unpackValues<std::int32_t>(fetch({SudokuType::Standard, difficulty}).data.puzzle));
        _solve_solution_data_ stats;
        // Hard puzzles go to the advanced grader and any other difficulty to the expert one, so a
        // further capture needs a grader that suits it.
        if (difficulty == SudokuDifficulty::Hard ? solver.autoSolveByAdvance(grid, stats).accepted
                                                 : solver.autoSolveByExpert(grid, stats).accepted)
            ++accepted;
    }
    // Of 50 puzzles, 45 accepted are 90% and just meet the goal; 44 are 88% and miss it.
    bench::Goals(state).atLeast("accepted", 100 * accepted / static_cast<double>(state.iterations()), 90, "%");
}
BENCHMARK_CAPTURE(acceptedByGrader, hard, SudokuDifficulty::Hard)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(acceptedByGrader, expert, SudokuDifficulty::Expert)->Iterations(50)->Unit(benchmark::kMillisecond);

// Takes the median of seven requests for each technique, the fourth fastest, so that up to three
// slow searches do not decide it. The techniques are then judged together: how many are quick, and
// how slow the slowest is.
void training(benchmark::State& state) {
    constexpr int Requests = 7;
    std::vector<double> medians;
    for ([[maybe_unused]] const auto iteration : state) {
        for (const SudokuSkillType skill : TrainingSkills) {
            const int value = static_cast<int>(skill);
            const PuzzleRequest request{SudokuType::Standard, SudokuDifficulty::Unrated, SudokuGameMode::Training,
                                        value};
            std::vector<double> seconds(Requests);
            std::ranges::generate(seconds, [&] { return fetch(request).milliseconds / 1000; });
            medians.push_back(bench::percentile(seconds, 0.5));
            // Only techniques slower than 1 s get a counter, which shows which ones keep the count
            // below down.
            if (medians.back() > 1)
                state.counters["skill " + std::to_string(value)] = medians.back();
        }
    }
    // `medians` grows over all iterations, so this is a number of techniques only because the
    // benchmark runs once.
    const auto quick = std::ranges::count_if(medians, [](double median) { return median <= 1; });
    bench::Goals(state)
        .atLeast("techniques with a median within 1 s", static_cast<double>(quick), 40)
        .atMost("median of the rarest", bench::percentile(medians, 1), 5, " s");
}
BENCHMARK(training)->Iterations(1)->Unit(benchmark::kSecond);

// The last field depends on the mode: here it is the number of givens, in `training` the
// technique.
constexpr PuzzleRequest TwentyGivens{SudokuType::Standard, SudokuDifficulty::Generated, SudokuGameMode::Generated, 20};

/// The fewest givens that the generator tool offers. The loading screen lingers for half a second anyway.
void twentyGivens(benchmark::State& state) {
    // The samples are in milliseconds and the goals in seconds, hence the divisions. Of 40 samples
    // the 95% figure is index 37, so the two slowest show only in the last goal.
    const std::vector<double> times = timeRequests(state, TwentyGivens);
    bench::Goals(state)
        .atMost("median", bench::percentile(times, 0.5) / 1000, 0.5, " s")
        .atMost("95%", bench::percentile(times, 0.95) / 1000, 3, " s")
        .atMost("slowest", bench::percentile(times, 1) / 1000, 5, " s");
}
BENCHMARK(twentyGivens)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

/// On the wall clock: from cancelling a long search until the worker takes up its next task.
void cancelLongSearch(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> waits;
    for ([[maybe_unused]] const auto iteration : state) {
        GenerationTicket ticket = readyManager().generateSudoku(TwentyGivens, {});
        // Gives the worker time to get into the search, so that a running one is cancelled rather
        // than a waiting one.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Read before the call, so the time that cancelling itself takes is included.
        const Clock::time_point cancelled = Clock::now();
        ticket.cancelGenerateSudoku();
        // This task notes the time once it gets its turn, which it can only do after the search
        // has given way.
        engine::tasks::run(
            [&] { waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - cancelled).count()); });
        // The task refers to `cancelled`, which lives for one iteration, so it must have run
        // before the iteration ends.
        engine::tasks::finishAll();
    }
    bench::Goals(state).atMost("longest wait", bench::percentile(waits, 1), 50, " ms");
}
BENCHMARK(cancelLongSearch)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvaro
