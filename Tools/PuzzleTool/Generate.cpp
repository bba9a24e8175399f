/*
 * Registers `generate`, which requests puzzles from the generator one after another and prints
 * each as a JSON line with the time it took. Requests are answered through a callback, so `fetch`
 * runs the pending tasks to their end to turn each into a plain call. The manager is created
 * before the loop, which keeps its start-up tasks out of the first timing.
 */
#include "Engine/Base/Tasks.h"
#include "Generator/SudokuMgr.h"
#include "Tools/PuzzleTool/Command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>

namespace tilvaro::tool {
namespace {

struct Options {
    PuzzleRequest request;
    int count = 1;
};

// With `oneByteEach` every byte becomes a number of its own; otherwise four bytes make one, so 324
// bytes give 81 numbers.
nlohmann::ordered_json valuesOf(const Bytes& buffer, bool oneByteEach) {
    return oneByteEach ? nlohmann::ordered_json(buffer) : nlohmann::ordered_json(unpackValues<std::int32_t>(buffer));
}

PuzzleData fetch(const PuzzleRequest& request) {
    PuzzleData delivered;
    // The callback writes to the local `delivered` by reference, so the tasks must finish before
    // this function returns. If nothing is delivered, the result stays empty, and `generate`
    // reports that as an error.
    const GenerationTicket ticket =
        SudokuMgr::getInstance()->generateSudoku(request, [&](const PuzzleData& data) { delivered = data; });
    engine::tasks::finishAll();
    return delivered;
}

void generate(const Options& options) {
    const PuzzleRequest& request = options.request;
    const bool hasFigures = request.type == SudokuType::LED;
    // The candidate tables of a training puzzle hold a byte for each value.
    const bool hasTables = request.isTraining();

    // The start-up work is no part of the first puzzle's time.
    SudokuMgr::getInstance();
    engine::tasks::finishAll();

    for (int made = 0; made < options.count; ++made) {
        const auto start = std::chrono::steady_clock::now();
        const PuzzleData data = fetch(request);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        // Lines printed before a failure remain, since each was flushed as it was made.
        if (data.empty())
            throw std::runtime_error("there is no such puzzle");
        const nlohmann::ordered_json line{{"puzzle", valuesOf(data.puzzle, hasFigures)},
                                          {"answer", valuesOf(data.answer, false)},
                                          {"extra", valuesOf(data.extra, hasTables)},
                                          {"ms", took.count()}};
        std::cout << line.dump() << '\n' << std::flush;
    }
}

const Command
    generateCommand("generate", "Make puzzles as the game does, and print a JSON line for each", [](CLI::App& app) {
        // The options are bound by reference and filled in only when the command line is parsed,
        // after this setup function has returned. The callback's copy of the pointer keeps them
        // alive until then.
        const auto options = std::make_shared<Options>();
        PuzzleRequest& request = options->request;
        app.add_option("--type", request.type, "The number of a SudokuType")->required();
        app.add_option("--difficulty", request.difficulty, "0 (easy) to 3 (expert)")->required();
        app.add_option("--mode", request.mode, "2 by difficulty (the default), 4 training, 6 by number of givens");
        app.add_option("--value", request.value, "The level, the technique or the number of givens");
        app.add_option("--count", options->count, "How many puzzles")->check(CLI::NonNegativeNumber);
        app.callback([options] { generate(*options); });
    });

} // namespace
} // namespace tilvaro::tool
