/*
 * Makes the puzzles of the standard board and of variants that mostly need nothing beyond their
 * digits. Most entries only choose a generator and a row of hole counts and leave the rest to dig.
 * Three go their own way: the standard board has a recipe for each difficulty, Jigsaw sends extra
 * data along, and LED gives figures in place of digits. Apart from the standard one, the entries
 * need a graded difficulty.
 */
#include "Generator/Entries/VariantEntries.h"

#include "Generator/Variants/PairRuleVariants.h"
#include "Generator/Variants/RegionVariants.h"
#include "Generator/Variants/SudokuJigsaw.h"
#include "Generator/Variants/SudokuLED.h"
#include "Generator/Variants/SudokuStandard.h"
#include "Generator/Variants/SudokuWindMill.h"

namespace tilvaro {

namespace {

// Shared by the five region variants and Jigsaw, so a change here affects all six. The 64 holes
// for expert would leave 17 givens of 81.
constexpr PerDifficulty RegionHoles{35, 43, 51, 64};
// Levels from 1 to 4 that the LED generator takes in place of a number of holes.
constexpr PerDifficulty LEDLevels{1, 2, 3, 4};
constexpr PerDifficulty WindMillHoles{45, 55, 69, 71};
constexpr PerDifficulty AntiKnightHoles{38, 52, 62, 70};
constexpr PerDifficulty NonConsecutiveHoles{50, 60, 70, 73};

// The generator is a temporary that is gone after the statement, so this suits only variants whose
// puzzle and answer say everything. A stopped search gives empty data.
template <class Generator>
PuzzleData dig(const PerDifficulty& holes, SudokuDifficulty difficulty, const StopFlag& stop) {
    return toPuzzleData(Generator(stop).generateIncompleteSudoku(pick(holes, difficulty)));
}

} // namespace

// Difficulty selects a different method, not an amount. A value that is not graded gives empty
// data here, where pick would throw.
PuzzleData generateSudokuStandard(SudokuDifficulty difficulty, const StopFlag& stop) {
    SudokuStandard::DLX generator(stop);
    switch (difficulty) {
    case SudokuDifficulty::Easy: return toPuzzleData(generator.generateSudokuEasy());
    case SudokuDifficulty::Medium: return toPuzzleData(generator.generateSudokuMedium());
    case SudokuDifficulty::Hard: return toPuzzleData(generator.generateSudokuHard());
    case SudokuDifficulty::Expert: return toPuzzleData(generator.generateSudokuExpert());
    default: return {};
    }
}

PuzzleData generateSudokuX(SudokuDifficulty difficulty, const StopFlag& stop) {
    return dig<SudokuX::DLX>(RegionHoles, difficulty, stop);
}

PuzzleData generateSudokuWindow(SudokuDifficulty difficulty, const StopFlag& stop) {
    return dig<SudokuWindow::DLX>(RegionHoles, difficulty, stop);
}

PuzzleData generateSudokuPercent(SudokuDifficulty difficulty, const StopFlag& stop) {
    return dig<SudokuPercent::DLX>(RegionHoles, difficulty, stop);
}

PuzzleData generateSudokuPyramid(SudokuDifficulty difficulty, const StopFlag& stop) {
    return dig<SudokuPyramid::DLX>(RegionHoles, difficulty, stop);
}

PuzzleData generateSudokuXBend(SudokuDifficulty difficulty, const StopFlag& stop) {
    return dig<SudokuXBend::DLX>(RegionHoles, difficulty, stop);
}

// Cannot use dig, because the generator's cells go with the puzzle as extra data and have to be
// read while it still exists.
PuzzleData generateSudokuJigsaw(SudokuDifficulty difficulty, const StopFlag& stop) {
    SudokuJigsaw::DLX generator(stop);
    return toPuzzleData(generator.generateIncompleteSudoku(pick(RegionHoles, difficulty)), generator.getCells());
}

// The figures are already packed, so only the answer is turned into bytes, and toPuzzleData, which
// expects cells for both, is not used.
PuzzleData generateSudokuLED(SudokuDifficulty difficulty, const StopFlag& stop) {
    const auto made = SudokuLED::DLX(stop).generateIncompleteSudoku(pick(LEDLevels, difficulty));
    return made ? PuzzleData{made->figures, toBytes(made->answer), {}} : PuzzleData{};
}

PuzzleData generateSudokuWindMill(SudokuDifficulty difficulty, const StopFlag& stop) {
    return dig<SudokuWindMill::DLX>(WindMillHoles, difficulty, stop);
}

PuzzleData generateSudokuAntiKnight(SudokuDifficulty difficulty, const StopFlag& stop) {
    return dig<SudokuAntiKnight>(AntiKnightHoles, difficulty, stop);
}

// The 73 holes asked for at expert would leave just 8 givens, with the rule about neighbours
// narrowing down the rest.
PuzzleData generateSudokuNonConsecutive(SudokuDifficulty difficulty, const StopFlag& stop) {
    return dig<SudokuNonconsecutive>(NonConsecutiveHoles, difficulty, stop);
}

} // namespace tilvaro
