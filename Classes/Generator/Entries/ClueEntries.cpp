/*
 * Turns a difficulty into an amount or a recipe, lets the variant's generator make the puzzle from
 * it, and packs the result with whatever marks, cages or mask belong to it. Variants with such
 * extra data keep their generator in a named object, because the data is read from it after the
 * puzzle is made. The others use a temporary, since the returned puzzle and answer are enough. A
 * stopped generator returns nothing, which becomes empty data.
 */
#include "Generator/Entries/ClueEntries.h"

#include "Core/Grid/SudokuHelper.h"
#include "Generator/Variants/ParityCover.h"
#include "Generator/Variants/Sudoku8.h"
#include "Generator/Variants/SudokuConsecutive.h"
#include "Generator/Variants/SudokuGT9.h"
#include "Generator/Variants/SudokuKiller.h"
#include "Generator/Variants/SudokuMulti.h"

namespace tilvaro {

namespace {

constexpr PerDifficulty KillerLevels{1, 2, 3, 4};
// One table serves the odd, even and odd-even boards. Its expert entry is a constant of
// ParityCover that is passed as the amount like the three plain counts.
constexpr PerDifficulty ParityHoles{41, 49, 57, ParityCover::Minimal};
constexpr PerDifficulty ConsecutiveHoles{55, 65, 75, 80};
constexpr PerDifficulty InequalityHoles{50, 60, 70, 81};
constexpr PerDifficulty TwoGridHoles{38, 46, 54, 62};
constexpr PerDifficulty ThreeGridHoles{28, 38, 48, 52};
constexpr PerDifficulty FourGridHoles{28, 36, 40, 50};
constexpr PerDifficulty FiveGridHoles{28, 38, 44, 52};

// The puzzle is finished in its own statement before the cells are read, because the arguments of
// one call may be evaluated in either order. If nothing was made, the cells are ignored and the
// data is empty.
template <class Generator>
PuzzleData withExtra(int amount, const StopFlag& stop) {
    Generator generator(stop);
    const std::optional<GeneratedPuzzle> made = generator.generateIncompleteSudoku(amount);
    return toPuzzleData(made, generator.getCells());
}

} // namespace

PuzzleData generateSudoku8(SudokuDifficulty difficulty, const StopFlag& stop) {
    using Sudoku8::DLX;
    // The value of the difficulty is the index, so the recipes must stay in the order of the enum:
    // index 2 calls generateSudokuHard. An index past the end throws.
    constexpr std::array Recipes{&DLX::generateSudokuEasy, &DLX::generateSudokuMedium, &DLX::generateSudokuHard,
                                 &DLX::generateSudokuExpert};
    DLX generator(stop);
    const std::optional<GeneratedPuzzle> made = (generator.*Recipes.at(static_cast<size_t>(difficulty)))();
    return toPuzzleData(made, generator.getMaskMap());
}

// The amount here is a level from 1 to 4, not a number of holes.
PuzzleData generateSudokuKiller(SudokuDifficulty difficulty, const StopFlag& stop) {
    return withExtra<SudokuKiller::DLX>(pick(KillerLevels, difficulty), stop);
}

PuzzleData generateSudokuOdd(SudokuDifficulty difficulty, const StopFlag& stop) {
    return withExtra<SudokuOdd::DLX>(pick(ParityHoles, difficulty), stop);
}

PuzzleData generateSudokuEven(SudokuDifficulty difficulty, const StopFlag& stop) {
    return withExtra<SudokuEven::DLX>(pick(ParityHoles, difficulty), stop);
}

PuzzleData generateSudokuOddEven(SudokuDifficulty difficulty, const StopFlag& stop) {
    return withExtra<SudokuOddEven::DLX>(pick(ParityHoles, difficulty), stop);
}

PuzzleData generateSudokuConsecutive(SudokuDifficulty difficulty, const StopFlag& stop) {
    return toPuzzleData(SudokuConsecutive::DLX(stop).generateIncompleteSudoku(pick(ConsecutiveHoles, difficulty)));
}

PuzzleData generateSudokuGT9(SudokuDifficulty difficulty, const StopFlag& stop) {
    return withExtra<SudokuGT9::DLX>(pick(InequalityHoles, difficulty), stop);
}

PuzzleData generateSudokuMulti2(SudokuDifficulty difficulty, const StopFlag& stop) {
    return toPuzzleData(SudokuMulti2::DLX(stop).generateIncompletedSudoku(pick(TwoGridHoles, difficulty)));
}

// The layout has to be set before the puzzle is made. generateSudokuMulti2 sets none and so keeps
// the one that the generator starts with.
PuzzleData generateSudokuMulti21(SudokuType type, SudokuDifficulty difficulty, const StopFlag& stop) {
    SudokuMulti2::DLX generator(stop);
    generator.setSudokuPosition(SudokuHelper::getMultiSudokuPosition(type));
    return toPuzzleData(generator.generateIncompletedSudoku(pick(TwoGridHoles, difficulty)));
}

PuzzleData generateSudokuMulti3(SudokuDifficulty difficulty, const StopFlag& stop) {
    return toPuzzleData(SudokuMulti3::DLX(stop).generateIncompletedSudoku(pick(ThreeGridHoles, difficulty)));
}

PuzzleData generateSudokuMulti4(SudokuDifficulty difficulty, const StopFlag& stop) {
    return toPuzzleData(SudokuMulti4::DLX(stop).generateIncompletedSudoku(pick(FourGridHoles, difficulty)));
}

PuzzleData generateSudokuMulti5(SudokuDifficulty difficulty, const StopFlag& stop) {
    return toPuzzleData(SudokuMulti5::DLX(stop).generateIncompletedSudoku(pick(FiveGridHoles, difficulty)));
}

} // namespace tilvaro
