/*
 * Makes standard puzzles to order by trial: a generator offers random puzzles and a solver tests
 * each until one fits. solvableBy looks for puzzles that one kind of single solves completely,
 * while withStep looks for those that lead to a certain technique. The step finders fill in the
 * grid they are given, and the player receives it in that state with the candidates before and
 * after the step. A loop without a fit ends only when the generator returns nothing, as it does
 * when stopped.
 */
#include "Generator/Entries/TrainingEntries.h"

#include "Generator/Variants/SudokuStandard.h"
#include "Solver/SudokuSolver.h"

namespace tilvaro {

namespace {

using Skill = SudokuSkillType;

// Of 81 cells, 30 holes would leave 51 givens and 40 would leave 41.
constexpr int NakedSingleHoles = 30;
constexpr int HiddenSingleHoles = 40;

/// Solves a puzzle up to the step that is to be learnt, if it has one.
using StepFinder = std::function<std::optional<TrainingStep>(Grid& puzzle)>;

// Writes the whole table from before the step, then the whole one from after it, cell by cell in
// the order of AllCells. A reader has to split the bytes in the same order.
Bytes toTables(const TrainingStep& step) {
    ByteWriter tables;
    for (const CandidateGrid* table : {&step.before, &step.after})
        for (const Cell cell : AllCells)
            tables.putBytes(packValues<std::uint8_t>(at(*table, cell)));
    return tables.take();
}

// Only the given method is run, so a puzzle that also needs another kind of single is rejected. It
// fills in a copy, and the puzzle that is returned still has all its holes.
PuzzleData solvableBy(SinglesResult (SudokuSolver::*singles)(Grid&), int holes, const StopFlag& stop) {
    SudokuStandard::DLX generator(stop);
    SudokuSolver solver;
    while (const auto made = generator.generateIncompleteSudoku(holes))
        if (Grid grid = toGrid(made->puzzle); (solver.*singles)(grid).solved)
            return toPuzzleData(made);
    return {};
}

// Each attempt starts from a fresh grid, so what a failed finder filled in is lost with it. On
// success the changed grid becomes the puzzle, while the answer is still that of the original,
// which the filled cells agree with.
PuzzleData withStep(const StepFinder& findStep, const StopFlag& stop) {
    SudokuStandard::DLX generator(stop);
    while (const auto made = generator.generateSudokuWithLessNumAndFast()) {
        Grid grid = toGrid(made->puzzle);
        if (const std::optional<TrainingStep> step = findStep(grid))
            return {toBytes(toCells(grid)), toBytes(made->answer), toTables(*step)};
    }
    return {};
}

// A puzzle that the basic solve finishes has no use for the technique and is refused. Otherwise
// the solve has filled in what it could, and the candidates are taken from that position.
PuzzleData withOnlyStep(std::optional<LockedCandidates> (*eliminate)(CandidateGrid&), const StopFlag& stop) {
    const auto findStep = [eliminate](Grid& puzzle) -> std::optional<TrainingStep> {
        if (SudokuSolver().autoSolveByBasic(puzzle))
            return std::nullopt;
        const CandidateGrid before = SudokuSolver::getAllCandidates(puzzle);
        CandidateGrid after = before;
        // Both calls work on the same table. The first must remove something, and the second, on
        // what is left, must find nothing more; a position with two separate eliminations is
        // therefore refused.
        if (!eliminate(after) || eliminate(after))
            return std::nullopt;
        return TrainingStep{before, after};
    };
    return withStep(findStep, stop);
}

/// The full solve takes `skill` once, and `avoided` never.
PuzzleData needingOnce(Skill skill, std::optional<Skill> avoided, const StopFlag& stop) {
    // Solves twice. The full solve works on a copy and only counts the techniques; the training
    // solve then starts again from the untouched puzzle and stops at the step. Without the copy it
    // would be handed a board that is already filled in.
    const auto findStep = [&](Grid& puzzle) -> std::optional<TrainingStep> {
        SudokuSolver solver;
        Grid solved = puzzle;
        _solve_solution_data_ stats;
        solver.autoSolveCompleted(solved, stats);
        // For naked pairs, a count of 1 with no hidden pair passes, while 2 naked pairs or a
        // single hidden pair fail. The optional is tested before it is read, because the common
        // techniques avoid nothing.
        if (stats[skill] != 1 || (avoided && stats[*avoided] != 0))
            return std::nullopt;
        return solver.autoSolveForTraining(puzzle, skill);
    };
    return withStep(findStep, stop);
}

// Compares positions in the enum, with both ends included.
bool isBetween(Skill skill, Skill first, Skill last) {
    return skill >= first && skill <= last;
}

} // namespace

PuzzleData generateSudokuWithGivenNumCount(int givens, const StopFlag& stop) {
    return toPuzzleData(SudokuStandard::DLX(stop).generateWithGivenNumCount(givens));
}

PuzzleData generateSudokuTrain(SudokuSkillType skill, const StopFlag& stop) {
    switch (skill) {
    case Skill::HiddenSingleInBox: return generateSudokuForHiddenSingleInBox(stop);
    case Skill::HiddenSingleInRow: return generateSudokuForHiddenSingleInRow(stop);
    case Skill::HiddenSingleInColumn: return generateSudokuForHiddenSingleInCol(stop);
    case Skill::NakedSingle: return generateSudokuForNakedSingle(stop);
    case Skill::Pointing: return generateSudokuForPointing(stop);
    case Skill::Claiming: return generateSudokuForClaiming(stop);
    case Skill::NakedPair: return generateSudokuForNumberSet(2, false, stop);
    case Skill::NakedTriple: return generateSudokuForNumberSet(3, false, stop);
    case Skill::NakedQuadruple: return generateSudokuForNumberSet(4, false, stop);
    case Skill::HiddenPair: return generateSudokuForNumberSet(2, true, stop);
    case Skill::HiddenTriple: return generateSudokuForNumberSet(3, true, stop);
    case Skill::HiddenQuadruple: return generateSudokuForNumberSet(4, true, stop);
    case Skill::Test: return generateSudokuForTrainTest(stop);
    default: break;
    }
    // The ranges follow the order of SudokuSkillType, so a skill inserted within one is accepted
    // here without further change. A skill outside them gets empty data at once instead of a
    // search that might never find a fit.
    const bool common = isBetween(skill, Skill::Fish2, Skill::ExoFinnedFish4) ||
                        isBetween(skill, Skill::FrankenFish3, Skill::Kite) ||
                        isBetween(skill, Skill::EmptyRectangle, Skill::Aic);
    return common ? generateSudokuForCommonTrain(skill, stop) : PuzzleData{};
}

PuzzleData generateSudokuForHiddenSingleInBox(const StopFlag& stop) {
    return solvableBy(&SudokuSolver::autoSolveByHiddenSingleInBox, HiddenSingleHoles, stop);
}

PuzzleData generateSudokuForHiddenSingleInRow(const StopFlag& stop) {
    return solvableBy(&SudokuSolver::autoSolveByHiddenSingleInRow, HiddenSingleHoles, stop);
}

PuzzleData generateSudokuForHiddenSingleInCol(const StopFlag& stop) {
    return solvableBy(&SudokuSolver::autoSolveByHiddenSingleInCol, HiddenSingleHoles, stop);
}

PuzzleData generateSudokuForNakedSingle(const StopFlag& stop) {
    return solvableBy(&SudokuSolver::autoSolveByNakedSingle, NakedSingleHoles, stop);
}

PuzzleData generateSudokuForPointing(const StopFlag& stop) {
    return withOnlyStep(&SudokuSolver::removeCandidatesByPointing, stop);
}

PuzzleData generateSudokuForClaiming(const StopFlag& stop) {
    return withOnlyStep(&SudokuSolver::removeCandidatesByClaiming, stop);
}

// Counts on pair, triple and quadruple following each other in the enum for both kinds: size 3
// adds 1 to each pair and lands on the triples. A size outside 2 to 4 would land on some other
// skill.
PuzzleData generateSudokuForNumberSet(int size, bool hidden, const StopFlag& stop) {
    const Skill nakedSubset = Skill::NakedPair + (size - 2);
    const Skill hiddenSubset = Skill::HiddenPair + (size - 2);
    return hidden ? needingOnce(hiddenSubset, nakedSubset, stop) : needingOnce(nakedSubset, hiddenSubset, stop);
}

PuzzleData generateSudokuForCommonTrain(SudokuSkillType skill, const StopFlag& stop) {
    return needingOnce(skill, std::nullopt, stop);
}

// Takes the first puzzle in which the training solve reaches the step. Unlike needingOnce, it does
// not count how often the full solve uses it.
PuzzleData generateSudokuForTrainTest(const StopFlag& stop) {
    return withStep([](Grid& puzzle) { return SudokuSolver().autoSolveForTraining(puzzle, Skill::Alp); }, stop);
}

PuzzleData generateSudokuForTrain(SudokuSkillType skill, const StopFlag& stop) {
    return withStep([skill](Grid& puzzle) { return SudokuSolver().autoSolveForTraining2(puzzle, skill); }, stop);
}

} // namespace tilvaro
