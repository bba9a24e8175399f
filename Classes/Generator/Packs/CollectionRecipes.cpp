/*
 * Finds puzzles for fixed collections with the help of the solver. The easy collection draws seeds
 * in random order, keeps those that basic solving completes, and fills each up from its answer to
 * the number of givens that its place calls for. The other search draws puzzles from a generator
 * until that yields no more, and reports those that pass the locked candidates test.
 */
#include "Generator/Packs/CollectionRecipes.h"

#include "Generator/Packs/Sudoku17Pack.h"
#include "Generator/Variants/SudokuStandard.h"
#include "Solver/SudokuSolver.h"

namespace tilvaro {

namespace {

constexpr int EasyLevels = 100;
constexpr int LeastLockedSteps = 15;

// At index 30, 10 + 20 / 2 = 20 steps are climbed, which gives 36 or 45 givens; from index 68 on,
// the first course stays at 17.
int givensAt(int index, EasyCourse course) {
    constexpr int SteepLevels = 10;
    constexpr int Most = 56;
    constexpr int Fewest = 25;
    const int climbed = index <= SteepLevels ? index : SteepLevels + (index - SteepLevels) / 2;
    return course == EasyCourse::FewerGivens ? std::max(Most - climbed, Sudoku17Pack::Givens) : Fewest + climbed;
}

} // namespace

Bytes generateEasyCollection(std::span<const Grid> seeds, EasyCourse course) {
    ByteWriter collection;
    int index = 0;
    for (const int seed : randomOrder(static_cast<int>(seeds.size()))) {
        Grid answer = seeds[seed];
        // Solves the copy in place, so it becomes the answer. A seed that fails takes no place in
        // the course, as `index` counts only the puzzles kept.
        if (!SudokuSolver().autoSolveByBasic(answer))
            continue;
        GeneratedPuzzle level{toCells(seeds[seed]), toCells(answer)};
        addGivens(level, randomOrder(CellCount), givensAt(index, course));
        collection.putBytes(packValues<std::uint8_t>(level.puzzle));
        if (++index == EasyLevels)
            return collection.take();
    }
    return {};
}

bool isLockedCandidatesPuzzle(Grid puzzle) {
    _solve_solution_data_ stats;
    return SudokuSolver().autoSolveByPointingAndClaiming(puzzle, stats) &&
           stats[SudokuSkillType::Pointing] + stats[SudokuSkillType::Claiming] >= LeastLockedSteps;
}

void generateSubsetCollection(const std::function<void(const Grid& puzzle)>& found, const StopFlag& stop) {
    SudokuStandard::DLX generator(stop);
    while (const auto made = generator.generateSudokuWithLessNumAndFast())
        if (const Grid puzzle = toGrid(made->puzzle); isLockedCandidatesPuzzle(puzzle))
            found(puzzle);
}

} // namespace tilvaro
