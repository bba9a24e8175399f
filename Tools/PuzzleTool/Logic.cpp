/*
 * Registers `logic`, which runs the solver on each puzzle from standard input and prints a JSON
 * line with the outcome, the resulting grid and the step counts.
 */
#include "Solver/SudokuSolver.h"
#include "Tools/PuzzleTool/Command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace tilvaro::tool {
namespace {

void printSolve(Grid grid) {
    _solve_solution_data_ stats;
    const bool solved = SudokuSolver().autoSolveCompleted(grid, stats);

    // Starting from an empty object makes a puzzle without steps print `{}` rather than `null`.
    auto steps = nlohmann::ordered_json::object();
    // The keys are indexes into `stats.steps`, and zero counts are left out: counts 0, 3, 0, 1
    // give `{"1":3,"3":1}`.
    for (size_t skill = 0; skill < stats.steps.size(); ++skill)
        if (stats.steps[skill] > 0)
            steps[std::to_string(skill)] = stats.steps[skill];
    std::cout << nlohmann::ordered_json{{"solved", solved}, {"grid", toString(grid)}, {"steps", steps}} << '\n';
}

const Command logicCommand("logic",
                           "Solve each puzzle on standard input by logic and count the steps of each technique",
                           [](CLI::App& command) { command.callback([] { forEachPuzzle(printSolve); }); });

} // namespace
} // namespace tilvaro::tool
