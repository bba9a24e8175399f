/*
 * Checks the candidate model, the search for singles, the byte-buffer interface and the chain
 * buffers against small hand-worked grids. Digit strings become grids through gridOf, while
 * Position builds candidates that no grid need produce; both feed models whose candidates, unit
 * lists or differences are then compared. Cells are (x, y) with x as the first index, so
 * grid[8][0] is the last cell of row 0. Each test builds its own data, so their order does not
 * matter.
 */
#include "Tests/Solver/Positions.h"

#include <malloc.h>

#include <memory>

namespace tilvaro {
namespace {

using S = SudokuSolver;
using testing::ElementsAre;

/// Row 0 lacks only a 9 at (8, 0).
Grid nearlyFullRow() {
    Grid grid{};
    for (int x = 0; x < 8; ++x)
        grid[x][0] = x + 1;
    return grid;
}

TEST(CandidateModel, IsTheSameFromAGridAndFromItsCandidates) {
    const Grid grid = gridOf("020000003000507009001009004000010000500000000370420180230006057000000000060000090");
    const CandidateModel model = S::parseSudokuInfo(grid);
    // The second model sees candidates only, so each given has to come through them for
    // again.grid() to equal the source grid.
    const CandidateModel again = S::parseSudokuInfo(S::getAllCandidates(grid));
    EXPECT_TRUE(S::checkSudokuData(model));
    EXPECT_TRUE(S::checkSudokuData(again));
    EXPECT_EQ(again.grid(), grid);
    for (const Cell cell : AllCells)
        for (const int digit : DigitSet::all())
            ASSERT_EQ(again.holds(cell, digit), S::isNumCanbeSet(grid, cell, digit));
}

TEST(CandidateModel, PlacingMovesTheLastListMemberIntoTheGap) {
    CandidateModel model;
    S::setSudokuNumber(model, {2, 5}, 4);
    // Both lists start in ascending order. Placing 4 overwrites index 3 with the last digit, 9,
    // and placing at x = 2 overwrites index 2 with the last position, 8; each list then loses its
    // tail.
    EXPECT_THAT(std::span(model.missingDigits(Unit::row(5))), ElementsAre(1, 2, 3, 9, 5, 6, 7, 8));
    EXPECT_THAT(std::span(model.emptyPositions(Unit::row(5))), ElementsAre(0, 1, 8, 3, 4, 5, 6, 7));

    S::removeAreaNum(model, {0, 0}, 1);
    // The removal is made without a placement to match it, and the consistency check has to
    // notice.
    EXPECT_FALSE(S::checkSudokuData(model));
}

// A model made from a grid is counted out at once, but its lists must lie as placing the givens in turn leaves them,
// since the searches take their combinations in that order. The second grid has two 7s in a row.
TEST(CandidateModel, FromAGridIsAsPlacingItsGivensInTurn) {
    for (const char* text : {"020000003000507009001009004000010000500000000370420180230006057000000000060000090",
                             "700000070000507009001009004000010000500000000370420180230006057000000000060000090"}) {
        const Grid grid = gridOf(text);
        const CandidateModel model(grid);
        CandidateModel placed;
        // The order of placing shows in the lists: taking 1 and then 2 out of 1..9 leaves 9, 8, 3,
        // 4, 5, 6, 7, but 2 and then 1 leaves 8, 9, 3, 4, 5, 6, 7.
        for (const Cell cell : AllCells)
            if (at(grid, cell) != 0)
                placed.place(cell, at(grid, cell));
        EXPECT_TRUE(model.isConsistent());
        EXPECT_EQ(model.grid(), placed.grid());
        for (const Cell cell : AllCells)
            ASSERT_EQ(model.candidates(cell), placed.candidates(cell));
        for (const Unit unit : AllUnits) {
            // Compared element by element, since equal sets in another order would still fail the
            // requirement.
            ASSERT_TRUE(std::ranges::equal(model.missingDigits(unit), placed.missingDigits(unit)));
            ASSERT_TRUE(std::ranges::equal(model.emptyPositions(unit), placed.emptyPositions(unit)));
        }
    }
}

TEST(CandidateModel, OnlyTheSparingPlacementLeavesAPeerItsLastCandidate) {
    const Position position = Position(DigitSet::all()).set({{0, 1}}, {5});
    CandidateModel plain = position.model();
    CandidateModel sparing = position.model();
    S::setSudokuNumber(plain, {0, 0}, 5);
    S::convertOnlyOneCandidatesToSingle(sparing, {0, 0}, 5);
    // The first argument is the richer model: the sparing one keeps the 5 at (0, 1), the plain one
    // has emptied that cell.
    EXPECT_EQ(removed(sparing, plain), (Candidates{{{0, 1}, 5}}));
}

TEST(Singles, EachFormReportsInItsOwnOrderOfFields) {
    const Grid grid = nearlyFullRow();
    const Candidate last{{8, 0}, 9};
    EXPECT_EQ(S::nakedSingle(grid), last);
    EXPECT_EQ(S::hiddenSingleInRow(grid), last);
    EXPECT_EQ(S::onlyOneAnswer(grid), last);
    EXPECT_FALSE(S::hiddenSingleInCol(grid));
    EXPECT_FALSE(S::hiddenSingleInBox(grid));
    // From candidates, the record is row, column, digit, so the cell (8, 0) reads 0, 8, 9.
    EXPECT_EQ(S::nakedSingle(S::getAllCandidates(grid)), (SingleRecord{0, 8, 9}));

    const CandidateGrid lone = Position().set({{7, 3}}, {2, 6}).candidates();
    // Both 2 and 6 are hidden singles here and the lower digit is reported. The first two fields
    // are unit and position: row 3 at 7, column 7 at 3, box 5 at 1, as (7, 3) is the second cell
    // of box 5.
    EXPECT_EQ(S::hiddenSingleInRow(lone), (SingleRecord{3, 7, 2}));
    EXPECT_EQ(S::hiddenSingleInCol(lone), (SingleRecord{7, 3, 2}));
    EXPECT_EQ(S::hiddenSingleInBox(lone), (SingleRecord{5, 1, 2}));
    EXPECT_EQ(S::hiddenSingle(lone)->kind, HINT_TYPE::HiddenSingleInRow);
}

TEST(Singles, FillingCandidatesKeepsEditedNotes) {
    CandidateGrid notes = Position(DigitSet::all()).set({{0, 1}}, {1, 5}).candidates();
    S::fillCandidates(nearlyFullRow(), notes);
    // The edited cell keeps its 1 although (0, 0) holds a 1, whereas (1, 1), which had all nine
    // digits, loses the 1, 2 and 3 of its box.
    EXPECT_EQ(notes[0][1], openCell({1, 5}));
    EXPECT_EQ(notes[1][1], openCell({4, 5, 6, 7, 8, 9}));
}

TEST(SolverBuffers, NegotiateTheSizeAndRejectWhatIsNoGrid) {
    SudokuSolver concrete;
    ISudokuSolver& solver = concrete;
    Grid grid = nearlyFullRow();
    const auto gridBytes = std::as_bytes(std::span(grid));
    std::vector<std::byte> candidates(2000);
    size_t length = 0;
    // The failed call still writes the size it needs into `length`, and the retry relies on that.
    EXPECT_FALSE(solver.getAllCandidates(gridBytes, candidates, length));
    candidates.resize(length);
    ASSERT_TRUE(solver.getAllCandidates(gridBytes, candidates, length));

    SingleRecord single{};
    const auto out = std::as_writable_bytes(std::span(single));
    EXPECT_EQ(solver.getHint(candidates, out, length), HINT_TYPE::NakedSingle);
    EXPECT_EQ(single, (SingleRecord{0, 8, 9}));
    EXPECT_EQ(length, 12);
    EXPECT_EQ(solver.getHint(gridBytes, candidates, out, length), HINT_TYPE::NakedSingle);

    EXPECT_EQ(solver.getHint(gridBytes, out, length), HINT_TYPE::None);
    EXPECT_EQ(solver.getHint(candidates, out.first(8), length), HINT_TYPE::None);
    // `gridBytes` is a view of `grid`, so the next call sees the 42, which is no digit.
    grid[4][4] = 42;
    EXPECT_EQ(solver.getHint(gridBytes, candidates, out, length), HINT_TYPE::None);
}

// A hint makes about twenty solvers, and play never runs the searches that need the chain buffers.
TEST(ChainHelper, TakesNoMemoryUntilASearchAsksForASlot) {
    // Large blocks are mapped apart from the heap and counted in hblkhd, so both numbers are
    // needed.
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    const size_t before = heapInUse();
    if (before == 0)
        GTEST_SKIP() << "The sanitizers' heap does not tell how much of it is in use";
    std::vector<std::unique_ptr<SudokuSolver>> solvers(20);
    for (auto& solver : solvers)
        solver = std::make_unique<SudokuSolver>();
    // The 64 bytes for each solver leave room for allocator overhead and the vector's own
    // pointers, but not for a candidate model.
    EXPECT_LT(heapInUse() - before, solvers.size() * (sizeof(SudokuSolver) + 64));

    solvers[0]->chainHelper().getBufferCandidates({{0, 0}, 1}, true);
    EXPECT_GT(heapInUse() - before, solvers.size() * sizeof(SudokuSolver) + sizeof(CandidateModel));
}

TEST(ChainHelper, GivesEachCandidateAndAssumptionASlotOfItsOwn) {
    ChainHelper helper;
    const Candidate start{{1, 0}, 1};
    helper.getBufferCandidates(start, true).remove({2, 3}, 4);
    EXPECT_FALSE(helper.getBufferNumPosInRow(start, true)[3][4].contains(2));
    EXPECT_FALSE(helper.getBufferNumPosInCol(start, true)[2][4].contains(3));
    EXPECT_FALSE(helper.getBufferNumPosInBox(start, true)[3][4].contains(2));
    EXPECT_EQ(helper.getBufferCandidatesBit(start, false)[2][3], DigitSet::all());
    // (0, 1) mirrors (1, 0), so a slot index that merely added x and y would mix them up.
    EXPECT_EQ(helper.getBufferCandidatesBit({{0, 1}, 1}, true)[2][3], DigitSet::all());
}

} // namespace
} // namespace tilvaro
