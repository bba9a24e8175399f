/*
 * Makes the complete grids that are shown as examples. They come from three sources: a generator
 * that fills an empty board, fixed grids kept here, and the answers of stored puzzles. Both the
 * puzzle and the answer hold the full grid, except for LED, whose puzzle is its figures. The
 * sample of Sudoku17 reads the pack in the stored puzzles, so that must have been loaded before.
 */
#include "Generator/Entries/Samples.h"

#include "Core/ConfigStringMgr.h"
#include "Generator/Entries/StoredPuzzles.h"
#include "Generator/Search/StandardCover.h"
#include "Generator/Variants/PairRuleVariants.h"
#include "Generator/Variants/ParityCover.h"
#include "Generator/Variants/RegionVariants.h"
#include "Generator/Variants/Sudoku8.h"
#include "Generator/Variants/SudokuConsecutive.h"
#include "Generator/Variants/SudokuGT9.h"
#include "Generator/Variants/SudokuJigsaw.h"
#include "Generator/Variants/SudokuLED.h"
#include "Generator/Variants/SudokuMulti.h"
#include "Generator/Variants/SudokuWindMill.h"

namespace tilvaro {

namespace {

// The tutorials of these two variants talk about particular cells.

constexpr Grid KillerGrid{{
    {3, 8, 2, 5, 1, 4, 7, 9, 6},
    {5, 4, 9, 7, 6, 2, 1, 8, 3},
    {1, 7, 6, 8, 9, 3, 5, 4, 2},
    {2, 3, 5, 9, 8, 6, 4, 7, 1},
    {6, 1, 4, 2, 5, 7, 8, 3, 9},
    {7, 9, 8, 4, 3, 1, 2, 6, 5},
    {8, 2, 3, 1, 4, 9, 6, 5, 7},
    {9, 5, 7, 6, 2, 8, 3, 1, 4},
    {4, 6, 1, 3, 7, 5, 9, 2, 8},
}};

// Cells with the same number form one cage, and the numbers run from 1 to 30. The table belongs to
// KillerGrid cell by cell: cage 1 is the top three cells of the first column, with 3 + 5 + 1 = 9.
// A change to either table must keep the digits within a cage different.
constexpr Grid KillerCages{{
    {1, 7, 7, 28, 28, 30, 25, 24, 24},
    {1, 8, 7, 27, 29, 30, 25, 23, 23},
    {1, 8, 8, 27, 29, 26, 26, 22, 22},
    {2, 2, 9, 9, 20, 20, 20, 21, 21},
    {2, 10, 10, 9, 20, 20, 21, 21, 21},
    {2, 10, 10, 18, 18, 19, 15, 17, 17},
    {3, 3, 3, 18, 19, 19, 15, 16, 16},
    {4, 4, 6, 11, 12, 12, 15, 16, 14},
    {5, 5, 6, 11, 11, 12, 13, 13, 14},
}};

// No two neighbours in a row or column differ by 1. The 8 in the first corner, for instance, has 4
// beside it and 2 below. An edited digit has to be checked against all its neighbours as well as
// its row, column and box.
constexpr Grid NonConsecutiveGrid{{
    {8, 4, 6, 1, 9, 5, 3, 7, 2},
    {2, 7, 3, 6, 4, 8, 1, 9, 5},
    {5, 9, 1, 3, 7, 2, 6, 4, 8},
    {1, 5, 7, 9, 2, 6, 4, 8, 3},
    {3, 8, 4, 7, 5, 1, 9, 2, 6},
    {6, 2, 9, 4, 8, 3, 7, 5, 1},
    {4, 6, 2, 8, 3, 9, 5, 1, 7},
    {7, 1, 5, 2, 6, 4, 8, 3, 9},
    {9, 3, 8, 5, 1, 7, 2, 6, 4},
}};

// For variants whose rules need no data beside the grid. A stopped search gives no grid and so an
// empty sample.
template <class Generator>
PuzzleData completeGrid(const StopFlag& stop) {
    return toSample(Generator(stop).generateCompleteSudoku());
}

// Drops the givens and shows the solution in their place. Empty stored data stays empty, so a
// missing level gives no sample.
PuzzleData answerOf(const PuzzleData& stored) {
    return {stored.answer, stored.answer, {}};
}

template <class Generator>
PuzzleData completeGridWithExtra(const StopFlag& stop) {
    Generator generator(stop);
    return toSample(generator.generateCompleteSudoku(), generator.getCells());
}

// Separate from completeGridWithExtra because the extra data of this variant is its mask, which
// has another getter.
PuzzleData maskedSample(const StopFlag& stop) {
    Sudoku8::DLX generator(stop);
    return toSample(generator.generateCompleteSudoku(), generator.getMaskMap());
}

// Takes the base class, so that one function serves the odd, even and odd-even generators; the
// temporary passed in lives until the call returns. randomCell works from the finished grid and
// must run before the cells are read as extra data. Without a grid there is nothing to give it,
// and the sample is empty.
PuzzleData paritySample(ParityCover&& generator) {
    const std::optional<Cells> grid = generator.generateCompleteSudoku();
    if (grid)
        generator.randomCell(*grid);
    return toSample(grid, generator.getCells());
}

// The figures are already bytes and stand in the place of the puzzle, so toSample, which would put
// the digits there, does not fit.
PuzzleData ledSample(const StopFlag& stop) {
    SudokuLED::DLX generator(stop);
    const std::optional<Cells> grid = generator.generateCompleteSudoku();
    return grid ? PuzzleData{generator.getFigures(), toBytes(*grid), {}} : PuzzleData{};
}

} // namespace

// The two fixed samples, Killer and NonConsecutive, need no search and come out even when the flag
// is set. The separate two-grid layouts have no case and give empty data.
PuzzleData generateTutorialSudokuData(SudokuType type, const StoredPuzzles& stored, const StopFlag& stop) {
    switch (type) {
    case SudokuType::Standard:
    case SudokuType::Ring: return completeGrid<StandardCover>(stop);
    case SudokuType::X: return completeGrid<SudokuX::DLX>(stop);
    case SudokuType::Window: return completeGrid<SudokuWindow::DLX>(stop);
    case SudokuType::Percent: return completeGrid<SudokuPercent::DLX>(stop);
    case SudokuType::Pyramid: return completeGrid<SudokuPyramid::DLX>(stop);
    case SudokuType::XBend: return completeGrid<SudokuXBend::DLX>(stop);
    case SudokuType::WindMill: return completeGrid<SudokuWindMill::DLX>(stop);
    case SudokuType::AntiKnight: return completeGrid<SudokuAntiKnight>(stop);
    case SudokuType::Consecutive: return completeGrid<SudokuConsecutive::DLX>(stop);
    case SudokuType::Multi2: return completeGrid<SudokuMulti2::DLX>(stop);
    case SudokuType::Multi3: return completeGrid<SudokuMulti3::DLX>(stop);
    case SudokuType::Multi4: return completeGrid<SudokuMulti4::DLX>(stop);
    case SudokuType::Multi5: return completeGrid<SudokuMulti5::DLX>(stop);
    case SudokuType::Jigsaw: return completeGridWithExtra<SudokuJigsaw::DLX>(stop);
    case SudokuType::Inequality: return completeGridWithExtra<SudokuGT9::DLX>(stop);
    case SudokuType::Sudoku8: return maskedSample(stop);
    case SudokuType::Odd: return paritySample(SudokuOdd::DLX(stop));
    case SudokuType::Even: return paritySample(SudokuEven::DLX(stop));
    case SudokuType::OddEven: return paritySample(SudokuOddEven::DLX(stop));
    case SudokuType::LED: return ledSample(stop);
    case SudokuType::Killer: return toSample(toCells(KillerGrid), toCells(KillerCages));
    case SudokuType::NonConsecutive: return toSample(toCells(NonConsecutiveGrid));
    case SudokuType::Hardest: return answerOf(StoredPuzzles::generateSudokuHardest());
    // Levels count from 1, so this and the collections below show their first puzzle.
    case SudokuType::Sudoku17: return answerOf(stored.generateSudoku17(1));
    case SudokuType::CollectionEasy:
    case SudokuType::CollectionLockCandidates: return answerOf(stored.generateSudokuCollectionLevelData(type, 1));
    default: return {};
    }
}

// Each type gets an entry even when its sample is empty, so finding a key does not prove that
// there is a grid. A stop does not leave the loop; the generators just return nothing for the
// types that remain.
std::map<SudokuType, PuzzleData> generateSamples(const StoredPuzzles& stored, const StopFlag& stop) {
    std::vector<SudokuType> types = ConfigStringMgr::getFullGameList();
    // The stored types are added by hand. One that was already in the list would merely be made
    // twice, with the later sample replacing the earlier.
    types.insert(types.end(), {SudokuType::Sudoku17, SudokuType::Hardest, SudokuType::CollectionEasy,
                               SudokuType::CollectionLockCandidates});
    std::map<SudokuType, PuzzleData> samples;
    for (const SudokuType type : types)
        samples[type] = generateTutorialSudokuData(type, stored, stop);
    return samples;
}

} // namespace tilvaro
