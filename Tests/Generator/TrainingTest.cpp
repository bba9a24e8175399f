/*
 * Checks training puzzles, fetched through the manager or taken straight from the generator, with
 * the reference solver. Puzzles for the single techniques must be solvable by that technique alone
 * and come without extra data. Those for the other techniques carry two candidate tables, before
 * and after one step, which expectSoundStep compares cell by cell. The subset test reads the same
 * tables, and the last test checks how many givens a puzzle has.
 */
#include "Generator/Entries/TrainingEntries.h"
#include "Generator/TrainingSkills.h"
#include "Solver/SudokuSolver.h"
#include "Tests/Generator/ManagerFixture.h"
#include "Tests/Support/Reference/ReferenceSolver.h"

namespace tilvaro::test {
namespace {

using Skill = SudokuSkillType;

// A step's extra data is two tables of this length back to back, 1620 bytes in all, with the state
// before the step first.
constexpr size_t TableBytes = 810;

// A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well.
void expectOneAnswer(const PuzzleData& data) {
    ASSERT_FALSE(data.empty());
    const Grid puzzle = toGrid(valuesOf(data.puzzle));
    EXPECT_EQ(reference::countSolutions(puzzle), 1);
    EXPECT_EQ(reference::solve(puzzle), toGrid(valuesOf(data.answer)));
}

// An entry with a placed digit counts as the set of that one digit, so placing 5 in a cell with
// {2,5,7} compares as the removal of 2 and 7.
DigitSet possibleAt(ByteView table, Cell cell) {
    CellCandidates entry;
    std::ranges::copy(table.subspan(entry.size() * cell.bufferIndex(), entry.size()), entry.begin());
    return digitOf(entry) != 0 ? DigitSet{digitOf(entry)} : candidatesOf(entry);
}

/// The step takes candidates away, and none that the answer needs.
void expectSoundStep(const PuzzleData& data) {
    // Fatal, because first() and last() below need at least TableBytes bytes.
    ASSERT_EQ(data.extra.size(), 2 * TableBytes);
    const ByteView before = ByteView(data.extra).first(TableBytes);
    const ByteView after = ByteView(data.extra).last(TableBytes);
    const Grid answer = toGrid(valuesOf(data.answer));
    int removed = 0;
    for (const Cell cell : AllCells) {
        EXPECT_TRUE(possibleAt(before, cell).containsAll(possibleAt(after, cell)));
        EXPECT_TRUE(possibleAt(after, cell).contains(at(answer, cell)));
        removed += (possibleAt(before, cell) - possibleAt(after, cell)).size();
    }
    EXPECT_GT(removed, 0);
}

class Training : public ManagerFixture, public testing::WithParamInterface<Skill> {};

TEST_P(Training, DeliversAPuzzleForTheTechnique) {
    const Skill skill = GetParam();
    seedWorker(1);
    const PuzzleData data =
        fetch({SudokuType::Standard, SudokuDifficulty::Unrated, SudokuGameMode::Training, static_cast<int>(skill)});
    ASSERT_NO_FATAL_FAILURE(expectOneAnswer(data));
    if (skill > Skill::NakedSingle) {
        expectSoundStep(data);
        return;
    }

    // Indexed by the numeric value of Skill, so the order must follow the enum; at() throws for a
    // value past the fourth entry.
    constexpr std::array Singles{&SudokuSolver::autoSolveByHiddenSingleInBox,
                                 &SudokuSolver::autoSolveByHiddenSingleInRow,
                                 &SudokuSolver::autoSolveByHiddenSingleInCol, &SudokuSolver::autoSolveByNakedSingle};
    Grid grid = toGrid(valuesOf(data.puzzle));
    EXPECT_EQ(countFilled(grid), skill == Skill::NakedSingle ? 51 : 41);
    EXPECT_TRUE((SudokuSolver().*Singles.at(static_cast<size_t>(skill)))(grid).solved);
    EXPECT_TRUE(data.extra.empty());
}

// The skill's number serves as the test name, since gtest allows only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Skill, Training, testing::ValuesIn(TrainingSkills),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

TEST_F(ManagerFixture, TheTrainingBoardsOwnTypeAsksForTheSamePuzzles) {
    seedWorker(1);
    const PuzzleData data = fetch({SudokuType::Training, SudokuDifficulty::Easy, SudokuGameMode::Training,
                                   static_cast<int>(Skill::HiddenSingleInColumn)});
    ASSERT_NO_FATAL_FAILURE(expectOneAnswer(data));
    Grid grid = toGrid(valuesOf(data.puzzle));
    EXPECT_TRUE(SudokuSolver().autoSolveByHiddenSingleInCol(grid).solved);
}

TEST(TrainingRecipes, ASubsetStepIsOfTheSizeAskedFor) {
    // A hidden pair leaves its two cells with two candidates each, and touches no other cell.
    const PuzzleData data = generateSudokuTrain(Skill::HiddenPair, {});
    int changed = 0;
    for (const Cell cell : AllCells) {
        const DigitSet after = possibleAt(ByteView(data.extra).last(TableBytes), cell);
        if (after != possibleAt(ByteView(data.extra).first(TableBytes), cell)) {
            EXPECT_LE(after.size(), 2);
            ++changed;
        }
    }
    // One changed cell is enough, since the other may have held just the two digits already.
    EXPECT_TRUE(changed == 1 || changed == 2) << changed;
}

TEST(TrainingRecipes, ThoseOnNoMenuWorkToo) {
    for (const PuzzleData& data : {generateSudokuTrain(Skill::Test, {}), generateSudokuForTrain(Skill::XYWing, {})}) {
        ASSERT_NO_FATAL_FAILURE(expectOneAnswer(data));
        expectSoundStep(data);
    }
}

TEST(GivenCount, IsMetExactlyBetween20And81) {
    engine::randomGenerator().seed(1);
    for (const int asked : {17, 22, 32, 33, 40, 90}) {
        const PuzzleData data = generateSudokuWithGivenNumCount(asked, {});
        ASSERT_NO_FATAL_FAILURE(expectOneAnswer(data));
        // 17 is raised to 20 and 90 is cut to 81, a full grid that still has one solution.
        EXPECT_EQ(countGivens(valuesOf(data.puzzle)), std::clamp(asked, 20, 81));
    }
}

} // namespace
} // namespace tilvaro::test
