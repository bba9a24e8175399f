// The game's first promise: whatever it delivers has exactly one answer under the rules that the player sees.

#include "Core/ConfigStringMgr.h"
#include "Rules/LEDNumber.h"
#include "Tests/Generator/ManagerFixture.h"
#include "Tests/Support/Reference/VariantSolver.h"

#include <gmock/gmock.h>

namespace tilvaro::test {
namespace {

using testing::ElementsAre;
using enum SudokuType;

// Turns delivered bytes into the solver's form. An LED puzzle has one byte for a cell, holding
// bits for its bars; the other puzzles, and the answers of all types, are packed as 32-bit values.
reference::VariantPuzzle asSeen(SudokuType type, const PuzzleData& data) {
    const Cells puzzle = type == LED ? Cells(data.puzzle.begin(), data.puzzle.end()) : valuesOf(data.puzzle);
    return {type, puzzle, valuesOf(data.answer), valuesOf(data.extra)};
}

int givensOf(const reference::VariantPuzzle& seen) {
    // In an LED puzzle a cell can show some bars without giving its digit away. Such values lie
    // below WholeDigitBit and do not count as givens.
    const int least = seen.type == LED ? LEDNumber::WholeDigitBit : 1;
    return static_cast<int>(std::ranges::count_if(seen.puzzle, [least](int value) { return value >= least; }));
}

// An inclusive range. The constructor from one number is implicit on purpose, so that a bare 41 in
// the table means exactly 41.
struct Givens {
    Givens(int exactly) : Givens(exactly, exactly) {} // NOLINT(google-explicit-constructor): keeps the table short
    Givens(int least, int most) : least(least), most(most) {}
    int least;
    int most;
};

// The position in the list is the number of the difficulty, and its length says how many are
// tried: Inequality, with two entries, is asked for difficulties 0 and 1.
struct Recipe {
    SudokuType type;
    std::vector<Givens> givens; ///< from easy upwards, in all grids together
};

// With several grids, a shared cell has a slot in each of its grids and counts once for each. The
// lower bounds are not arbitrary: a standard puzzle needs at least 17 givens, and in X two digits
// that are both missing from the givens could be swapped throughout, so 8 different ones must
// appear.
const std::vector<Recipe> Recipes{
    {Standard, {41, {17, 28}, {17, 31}, {17, 31}}},
    {Ring, {41, {17, 28}, {17, 31}, {17, 31}}},
    {X, {46, 38, 30, {8, 19}}},
    {Window, {46, 38, 30, {8, 19}}},
    {Percent, {46, 38, 30, {8, 19}}},
    {Pyramid, {46, 38, 30, {8, 19}}},
    {XBend, {46, 38, 30, {8, 19}}},
    {Jigsaw, {46, 38, 30, {8, 26}}},
    {LED, {26, 27, 9, 0}},
    {WindMill, {{63, 73}, {53, 63}, {39, 52}, {20, 38}}},
    {AntiKnight, {43, 29, 19, {8, 18}}},
    {NonConsecutive, {31, 21, 11, 8}},
    {Sudoku8, {48, 40, {32, 42}, {17, 38}}},
    {Killer, {36, 26, 11, 0}},
    {Odd, {40, 32, 24, {8, 19}}},
    {Even, {40, 32, 24, {8, 19}}},
    {OddEven, {40, 32, 24, {8, 20}}},
    {Consecutive, {26, 16, 6, 1}},
    {Multi2, {{66, 86}, {52, 70}, {20, 56}, {20, 56}}},
    // On no menu.
    {Inequality, {31, 21}},
    {Multi2Layout1, {{77, 86}}},
    {Multi2Layout2, {{68, 86}}},
    {Multi2Layout3, {{60, 86}}},
    {Multi2Layout4, {{50, 86}, {40, 70}, {20, 56}, {20, 56}}},
    {Multi3, {{100, 159}}},
    {Multi4, {{140, 212}}},
    {Multi5, {{190, 265}}},
};

class OneAnswer : public ManagerFixture, public testing::WithParamInterface<Recipe> {};

TEST_P(OneAnswer, AtEveryDifficulty) {
    const auto& [type, givens] = GetParam();
    // Seeded once for a type, not for a round: the rounds then differ from each other, while the
    // type gets the same puzzles even when it is run alone.
    seedWorker(1);
    for (int difficulty = 0; difficulty < std::ssize(givens); ++difficulty) {
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << ", round " << round);
            const PuzzleData data = fetch({type, static_cast<SudokuDifficulty>(difficulty)});
            ASSERT_FALSE(data.empty());
            const reference::VariantPuzzle seen = asSeen(type, data);
            // Demands two things at once: that there is one answer, and that it is the one
            // delivered with the puzzle.
            EXPECT_THAT(reference::findAnswers(seen), ElementsAre(seen.answer));
            EXPECT_GE(givensOf(seen), givens[difficulty].least);
            EXPECT_LE(givensOf(seen), givens[difficulty].most);
        }
    }
}

// Names a case by the number of its type, so a type may stand in the table once; the framework
// refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(Type, OneAnswer, testing::ValuesIn(Recipes),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.type)); });

using Samples = ManagerFixture;

TEST_F(Samples, AreCompleteGridsOfTheirVariant) {
    // Must come before readyManager, which waits for the tasks: until the manager is ready, a
    // sample is empty.
    EXPECT_TRUE(SudokuMgr::getInstance()->getTutorialSudokuData(Standard).empty());
    const SudokuMgr& manager = readyManager();

    std::vector<SudokuType> types = ConfigStringMgr::getFullGameList();
    types.insert(types.end(), {Hardest, Sudoku17, CollectionEasy, CollectionLockCandidates});
    for (const SudokuType type : types) {
        SCOPED_TRACE(static_cast<int>(type));
        const PuzzleData sample = manager.getTutorialSudokuData(type);
        ASSERT_FALSE(sample.empty());
        const reference::VariantPuzzle seen = asSeen(type, sample);
        // Compared with the answer rather than with 81, so that it also holds for boards of
        // several grids.
        EXPECT_EQ(givensOf(seen), countGivens(seen.answer));
        EXPECT_THAT(reference::findAnswers(seen), ElementsAre(seen.answer));
    }
    EXPECT_EQ(manager.getTutorialSudokuData(Sudoku17).answer, fetchLevel(Sudoku17, 1).answer);
    EXPECT_TRUE(manager.getTutorialSudokuData(Multi3Layout1).empty());
}

using Calculator = ManagerFixture;

TEST_F(Calculator, TellsNoneOneAndSeveralAnswersApart) {
    // The code for "no answer" depends on the type, -1 or 0, and callers have to cope with both.
    // One answer is 1 and several are 2 throughout.
    const std::vector<std::pair<SudokuType, int>> codesForNone{
        {Standard, -1}, {Ring, -1},      {X, -1},     {Window, -1},       {Percent, -1}, {Pyramid, -1}, {XBend, -1},
        {LED, -1},      {AntiKnight, 0}, {Multi2, 0}, {Multi2Layout2, 0}, {Multi3, 0},   {Multi4, 0},   {Multi5, 0}};
    for (const auto& [type, none] : codesForNone) {
        SCOPED_TRACE(static_cast<int>(type));
        const PuzzleData data = fetch({type, SudokuDifficulty::Medium});
        const TypedAnswer one = SudokuMgr::getSudokuAnswer(type, data.puzzle).value();
        EXPECT_EQ(one.count, 1);
        EXPECT_EQ(one.answer, data.answer);

        // All zeros is an empty board of the right size.
        Bytes typed(data.puzzle.size());
        const TypedAnswer several = SudokuMgr::getSudokuAnswer(type, typed).value();
        EXPECT_EQ(several.count, 2);
        const Cells grid = valuesOf(several.answer);
        // A full grid that the solver returns as its own single answer breaks no rule. LED answers
        // hold plain digits, not bars, so they are checked as Standard.
        EXPECT_THAT(reference::findAnswers({type == LED ? Standard : type, grid, {}, {}}), ElementsAre(grid));

        // Two fives in the first column.
        typed[0] = typed[type == LED ? 1 : sizeof(std::int32_t)] = type == LED ? LEDNumber::bitsOf(5) : 5;
        // The second five went to byte 4, the low byte of the second 32-bit cell, or to byte 1 for
        // LED with its single bytes. A clash is still a result, with a code and no grid.
        const TypedAnswer clash = SudokuMgr::getSudokuAnswer(type, typed).value();
        EXPECT_EQ(clash.count, none);
        EXPECT_TRUE(clash.answer.empty());

        // One byte short is no board at all, so there is no result, not even a code.
        typed.pop_back();
        EXPECT_FALSE(SudokuMgr::getSudokuAnswer(type, typed));
    }
    // 324 bytes are 81 cells of 4 bytes, so the size is right and it is the type that is refused.
    EXPECT_FALSE(SudokuMgr::getSudokuAnswer(Killer, Bytes(324)));
}

// A search that overlooks these contradictions tries every filling of the other cells, and the screen freezes.
TEST_F(Calculator, FindsAContradictionOnANearlyEmptyBoard) {
    const auto countOf = [](SudokuType type, const Grid& grid) {
        return SudokuMgr::getSudokuAnswer(type, packValues<std::int32_t>(toCells(grid))).value().count;
    };

    Grid lastCell{};
    lastCell[8] = {1, 2, 3, 4, 5, 6, 7, 8, 0};
    lastCell[0][8] = 9;
    EXPECT_EQ(countOf(AntiKnight, lastCell), 0);

    // The nines at [0][7] and [3][6] keep 9 out of the first two boxes, and 1, 2 and 3 fill the
    // top row's last three cells. No single cell is stuck; it is the digit that has no place.
    Grid noNineInTopRow{};
    noNineInTopRow[0][7] = noNineInTopRow[3][6] = 9;
    noNineInTopRow[6][8] = 1;
    noNineInTopRow[7][8] = 2;
    noNineInTopRow[8][8] = 3;
    EXPECT_EQ(countOf(Standard, noNineInTopRow), -1);

    const auto windows = parseGrid("000050000000000000000000200000000000000000006000020000030000000000401000620000000");
    EXPECT_EQ(countOf(Window, windows.value()), -1);

    // A 1 does not light the top bar, so nine cells that all show it cannot hold nine different
    // digits, though each cell has candidates of its own.
    Bytes noOneInTopRow(CellCount);
    for (int x = 0; x < GridSize; ++x)
        noOneInTopRow[Cell{x, 8}.bufferIndex()] = 1; // the top bar
    EXPECT_EQ(SudokuMgr::getSudokuAnswer(LED, noOneInTopRow).value().count, -1);
}

} // namespace
} // namespace tilvaro::test
