// Small positions that pin down what each finder removes and how it fills its record.

#include "Solver/Techniques/ColorSolver.h"
#include "Solver/Techniques/DynamicAIC.h"
#include "Solver/Techniques/ForcingChainsSolver.h"
#include "Tests/Solver/Positions.h"

namespace tilvaro {
namespace {

using S = SudokuSolver;
using Skill = SudokuSkillType;
using Cells = std::vector<Cell>;
using testing::ElementsAre;

constexpr DigitSet Everything = DigitSet::all();

class Techniques : public testing::Test {
protected:
    /// Expects that `stats` has counted that skill once and nothing else.
    void expectCounted(Skill skill) const {
        // Comparing the whole table also catches a step counted under a second skill.
        _solve_solution_data_ expected;
        expected[skill] = 1;
        EXPECT_EQ(stats.steps, expected.steps);
    }

    // Each test gets a new fixture and so fresh counts. A test that checks a second step resets
    // them with `stats = {}` inside the call; without a reset, earlier calls must have counted
    // nothing.
    _solve_solution_data_ stats;
};

TEST_F(Techniques, ALoneHolderPointsAlongItsRowOnlyInTheModelForm) {
    // Box 0 has its only 4 at (1, 1), while box 1 has 4s in two rows and two columns and cannot
    // point.
    const Position position = Position().set({{1, 1}, {5, 1}, {5, 2}, {4, 1}}, {4});
    CandidateGrid candidates = position.candidates();
    EXPECT_FALSE(S::removeCandidatesByPointing(candidates));

    CandidateModel model = position.model();
    EXPECT_TRUE(S::pointing(model));
    // The model form treats the single cell as pointing along row 1 and clears the 4s of box 1
    // there; the 4 at (5, 2) is out of its reach.
    EXPECT_EQ(removed(position, model), (Candidates{{{4, 1}, 4}, {{5, 1}, 4}}));
}

TEST_F(Techniques, ClaimingCountsEveryLineButReportsTheFirst) {
    // Row 1 keeps its 2s inside box 1 and row 7 its 5s inside box 6, so two separate claims are
    // open at once.
    const Position position =
        Position(Everything).confine(Unit::row(1), {2}, {3, 4}).confine(Unit::row(7), {5}, {0, 2});
    CandidateModel model = position.model();
    EXPECT_EQ(S::claiming(model), 2);

    CandidateGrid candidates = position.candidates();
    EXPECT_EQ(S::removeCandidatesByClaiming(candidates), (LockedCandidates{-1, 1, 1, 2}));
    // Six removals are the 2s in rows 0 and 2 of box 1. Had this form gone on to row 7, the 5s of
    // box 6 would have made it twelve.
    EXPECT_EQ(removed(position, CandidateModel(candidates)).size(), 6);
}

TEST_F(Techniques, SubsetsGoByUnitIndexAndThenByKind) {
    // Row 4 holds a naked pair and column 5 a hidden one. Rows come before columns in the unit
    // order, so the naked pair must be found first.
    const Position position =
        Position(Everything).set({{0, 4}, {6, 4}}, {3, 7}).confine(Unit::column(5), {4, 8}, {1, 7});
    CandidateModel model = position.model();
    _number_set_data_ naked;
    ASSERT_TRUE(S::numberSet(model, 2, &stats, &naked));
    EXPECT_EQ(listed(naked.cellX, naked.cellY, naked.cellCount), (Cells{{0, 4}, {6, 4}}));
    EXPECT_EQ(naked.digits, (Ints<9>{3, 7}));
    EXPECT_EQ(naked.area, SUDOKU_AREA::Row);
    EXPECT_FALSE(naked.isHidden);
    expectCounted(Skill::NakedPair);
    EXPECT_EQ(S::numberSet(position.candidates())->cellX, naked.cellX);

    // The naked pair has no removals left, and a search for naked pairs alone must not report the
    // hidden pair in column 5.
    EXPECT_FALSE(NumberSetSolver::numberSet(model, 2, /*naked=*/true, /*hidden=*/false, nullptr, nullptr));
    _number_set_data_ hidden;
    ASSERT_TRUE(S::numberSet(model, 2, &(stats = {}), &hidden));
    // (5, 7) began with all nine digits; only the two that have no other place in column 5 but
    // rows 1 and 7 remain.
    EXPECT_EQ(model.candidates({5, 7}), (DigitSet{4, 8}));
    EXPECT_EQ(hidden.area, SUDOKU_AREA::Column);
    EXPECT_TRUE(hidden.isHidden);
    expectCounted(Skill::HiddenPair);
}

TEST_F(Techniques, GroupsOfEqualSetsKeepTheCountsRight) {
    // Two cells with the same two digits form a full group, so (7, 0) drops 2 and 6 and keeps 5.
    CandidateGrid naked = Position().set({{0, 0}, {4, 0}}, {2, 6}).set({{7, 0}}, {2, 5, 6}).candidates();
    const auto group = S::nakedPair(naked);
    ASSERT_TRUE(group);
    EXPECT_EQ(listed(group->cellX, group->cellY, group->cellCount), (Cells{{0, 0}, {4, 0}}));
    EXPECT_EQ(naked[7][0], openCell({5}));

    CandidateGrid hidden = Position(Everything).confine(Unit::column(3), {3, 9}, {2, 5}).candidates();
    EXPECT_TRUE(S::hiddenPair(hidden));
    EXPECT_EQ(hidden[3][2], openCell({3, 9}));

    // Three cells share the digits 1, 2 and 3, but no two have equal sets. A search for subsets
    // would take them as a triple; this one compares whole sets and must pass.
    FlagCube unequal =
        toFlagCube(Position(Everything).set({{0, 0}}, {1, 2}).set({{1, 0}}, {2, 3}).set({{2, 0}}, {1, 3}).candidates());
    EXPECT_FALSE(S::nakedPair(unequal));
}

TEST_F(Techniques, AFishListsNineRemovalsAndMakesThemAll) {
    // Rows 1 and 6 can hold 4 only in columns 2 and 7, so those columns lose it in their seven
    // other rows: 14 removals.
    const Position position =
        Position(Everything).confine(Unit::row(1), {4}, {2, 7}).confine(Unit::row(6), {4}, {2, 7});
    CandidateModel model = position.model();
    _fish_data_ fish;
    ASSERT_TRUE(FishSolver::fish(model, &stats, &fish));
    EXPECT_EQ(removed(position, model).size(), 14);
    EXPECT_EQ(fish.type, HINT_TYPE::Fish);
    EXPECT_EQ(fish.baseRows, (Ints<9>{0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(fish.box, -1);
    // The record has room for nine cells, so its list is shorter than what the model lost. Code
    // that applies the hint cannot rely on the list alone.
    EXPECT_EQ(fish.elimCount, 9);
    // The list runs row by row: both columns in row 0, then row 2, since row 1 is a base line.
    EXPECT_EQ(listed(fish.elimX, fish.elimY, 3), (Cells{{2, 0}, {7, 0}, {2, 2}}));
    expectCounted(Skill::Fish2);
}

TEST_F(Techniques, FishGoByTheirLinesAndTryRowsBeforeColumns) {
    const Position rows = Position(Everything).confine(Unit::row(1), {4}, {6, 7}).confine(Unit::row(2), {4}, {6, 7});
    // Columns 0 and 3 form a second fish. Their line combination, 0 and 3, comes before 1 and 2,
    // so the column fish wins although rows go first within a combination.
    const Position both = Position(rows).confine(Unit::column(0), {4}, {5, 8}).confine(Unit::column(3), {4}, {5, 8});
    for (const auto& [position, area] : {std::pair{rows, SUDOKU_AREA::Row}, std::pair{both, SUDOKU_AREA::Column}}) {
        CandidateModel model = position.model();
        _fish_data_ fish;
        ASSERT_TRUE(FishSolver::fish(model, nullptr, &fish));
        EXPECT_EQ(fish.area, area);
    }
}

TEST_F(Techniques, AFishIsCompleteWhenItsCountsCombineToItsSize) {
    // The counts of its lines combine bit by bit, so lines of two cells each make a complete fish of two only.
    for (int size = 3; size <= 7; ++size) {
        PositionSet columns;
        for (int x = 0; x < size; ++x)
            columns.insert(x);
        for (const bool complete : {false, true}) {
            // The 1 at (8, 0) lies in row 0, which the base columns cover, and outside those
            // columns, so it is the one candidate the fish can remove.
            Position position = Position().set({{8, 0}}, {1});
            // The incomplete variant puts two cells in each column, in rows x and x + 1 with
            // wraparound. For size 3 that is rows 0 and 1, 1 and 2, then 2 and 0, which still
            // cover exactly three rows.
            for (const int x : columns)
                for (int y = 0; y < size; ++y)
                    if (complete || y == x || y == (x + 1) % size)
                        position.set({{x, y}}, {1});
            CandidateModel model = position.model();
            _fish_data_ fish;
            ASSERT_TRUE(FishSolver::removeCandidatesByFishInCol(model, 1, columns, &(stats = {}), &fish));
            EXPECT_EQ(removed(position, model), (Candidates{{{8, 0}, 1}}));
            // The record tells complete from incomplete, whereas the statistics checked below
            // count both under the complete fish of that size.
            EXPECT_EQ(fish.skill, (complete ? Skill::Fish2 : Skill::IncompleteFish2) + (size - 2));
            EXPECT_EQ(fish.area, SUDOKU_AREA::Column);
            expectCounted(Skill::Fish2 + (size - 2));
        }
    }

    // By that rule, lines of two, three and three cells make a complete fish of three.
    CandidateModel model = Position()
                               .set({{8, 0}, {0, 0}, {0, 1}}, {1})
                               .set({{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, {1})
                               .model();
    _fish_data_ fish;
    ASSERT_TRUE(FishSolver::removeCandidatesByFishInCol(model, 1, {0, 1, 2}, nullptr, &fish));
    // 2 | 3 | 3 is 3, the size of the fish, while three lines of two cells would give 2 | 2 | 2 =
    // 2.
    EXPECT_EQ(fish.skill, Skill::Fish3);
}

TEST_F(Techniques, AFinnedFishClearsOnlyItsFinBox) {
    // Row 6 has a third 4 at (8, 6), the fin in box 8, so the plain search must fail before the
    // finned one is asked.
    const Position position =
        Position(Everything).confine(Unit::row(1), {4}, {2, 7}).confine(Unit::row(6), {4}, {2, 7, 8});
    CandidateModel model = position.model();
    EXPECT_FALSE(S::fish(model, &stats));
    _fish_data_ fish;
    ASSERT_TRUE(S::exoFinnedFish(model, &stats, &fish));
    // If the fin is true, box 8 loses its other 4s; if it is false, the plain fish clears column
    // 7. Only (7, 7) and (7, 8) fall in both cases, as (7, 6) belongs to a base row.
    EXPECT_EQ(removed(position, model), (Candidates{{{7, 7}, 4}, {{7, 8}, 4}}));
    EXPECT_EQ(fish.type, HINT_TYPE::ExoFinnedFish);
    EXPECT_EQ(fish.box, 8);
    expectCounted(Skill::ExoFinnedFish2);
}

TEST_F(Techniques, ASkyscraperNeedsBothTipsOnOneSide) {
    // The two columns share row 4. With the other ends at (0, 1) and (6, 7), no cell outside the
    // two columns sees both, so there is nothing to remove.
    Position position = Position(Everything).confine(Unit::column(0), {5}, {1, 4});
    EXPECT_FALSE(
        S::removeCandidatesBySkyscraper(Position(position).confine(Unit::column(6), {5}, {4, 7}).candidates()));

    // Now the tips lie in rows 1 and 2, within one band, so each tip's row crosses the other tip's
    // box.
    position.confine(Unit::column(6), {5}, {2, 4});
    const auto pattern = S::removeCandidatesBySkyscraper(position.candidates());
    ASSERT_TRUE(pattern);
    EXPECT_EQ(listed(pattern->cellX, pattern->cellY, 4), (Cells{{0, 1}, {0, 4}, {6, 4}, {6, 2}}));
    CandidateModel model = position.model();
    EXPECT_TRUE(S::skyscraper(model, &stats));
    // Of the cells that see both tips, (0, 2) and (6, 1) are missing because their columns have
    // already lost the 5 there.
    EXPECT_EQ(removed(position, model), (Candidates{{{1, 2}, 5}, {{2, 2}, 5}, {{7, 1}, 5}, {{8, 1}, 5}}));
    expectCounted(Skill::Skyscraper);
}

TEST_F(Techniques, AKiteListsItsSharedBoxFirst) {
    // The ends (1, 0) and (2, 2) share box 0, so they cannot both be 3. One of the far ends (6, 0)
    // and (2, 7) must therefore be 3, and (6, 7) sees both.
    const Position position =
        Position(Everything).confine(Unit::row(0), {3}, {1, 6}).confine(Unit::column(2), {3}, {2, 7});
    const auto pattern = S::removeCandidatesByKite(position.candidates());
    ASSERT_TRUE(pattern);
    EXPECT_EQ(listed(pattern->cellX, pattern->cellY, 4), (Cells{{1, 0}, {2, 2}, {6, 0}, {2, 7}}));
    CandidateModel model = position.model();
    EXPECT_TRUE(S::kite(model, &stats));
    EXPECT_EQ(removed(position, model), (Candidates{{{6, 7}, 3}}));
}

TEST_F(Techniques, AnEmptyRectangleListsFarEndPivotAndTarget) {
    // In box 3 the 7s lie on column 1 and row 5. A 7 at (5, 5) would force (1, 4), which rules out
    // (1, 0) and makes (5, 0) the 7 of row 0, against the 7 already in column 5.
    const Position position = Position().set({{1, 0}, {5, 0}, {1, 4}, {0, 5}, {2, 5}, {5, 5}}, {7});
    CandidateModel model = position.model();
    _empty_rectangle_data_ record;
    ASSERT_TRUE(S::emptyRectangle(model, &stats, &record));
    EXPECT_EQ(listed(record.cellX, record.cellY, 3), (Cells{{5, 0}, {1, 0}, {5, 5}}));
    EXPECT_EQ(record.box, 3);

    CandidateGrid candidates = position.candidates();
    EXPECT_EQ(S::removeCandidatesByEmptyRectangle(candidates), (Candidate{{5, 5}, 7}));
    // Both forms must leave the same candidates, not merely name the same target.
    EXPECT_EQ(candidates, model.toCandidateGrid());
}

TEST_F(Techniques, EachRectangleRuleRemovesItsOwnCandidates) {
    const Position floor = Position().set({{0, 0}, {0, 1}}, {1, 2});
    // These cells give 1 and 2 further places in column 4 and box 1. Without them the digits would
    // be tied to the roof, and the fourth rule would apply as well.
    const Position openRoof = Position(floor).set({{4, 2}}, {1, 2, 8, 9}).set({{4, 8}}, {1, 2, 8, 9});
    struct Case {
        HINT_TYPE type;
        Position position;
        Candidates gone;
    };
    // In the first case (4, 1) must be 3, or all corners would swap 1 and 2. In the second one
    // roof cell is 3, so (5, 2) is not. In the third the extras 3 and 4 pair up with (4, 5), so
    // (4, 6) loses 4. In the fourth box 1 has 2 only in the roof, so neither roof cell may be 1.
    // In the last two, 1 and 2 have no places outside the corners, so one wrong digit would force
    // the remaining corners into the swappable pattern.
    const std::vector<Case> cases{
        {HINT_TYPE::UniqueRectangle1,
         Position(floor).set({{4, 0}}, {1, 2}).set({{4, 1}}, {1, 2, 3}),
         {{{4, 1}, 1}, {{4, 1}, 2}}},
        {HINT_TYPE::UniqueRectangle2,
         Position(openRoof).set({{4, 0}, {4, 1}}, {1, 2, 3}).set({{5, 2}}, {3, 4}),
         {{{5, 2}, 3}}},
        {HINT_TYPE::UniqueRectangle3,
         Position(openRoof)
             .set({{4, 0}}, {1, 2, 3})
             .set({{4, 1}}, {1, 2, 4})
             .set({{4, 5}}, {3, 4})
             .set({{4, 6}}, {4, 5}),
         {{{4, 6}, 4}}},
        {HINT_TYPE::UniqueRectangle4,
         Position(floor).set({{4, 0}, {4, 1}}, {1, 2, 3}).set({{4, 8}}, {1, 2}).set({{5, 2}}, {1, 9}),
         {{{4, 0}, 1}, {{4, 1}, 1}}},
        {HINT_TYPE::UniqueRectangle5,
         Position().set({{0, 0}, {4, 1}}, {1, 2}).set({{0, 1}, {4, 0}}, {1, 2, 3}),
         {{{0, 1}, 1}, {{4, 0}, 1}}},
        {HINT_TYPE::UniqueRectangle6,
         Position().set({{0, 0}}, {1, 2}).set({{0, 1}, {4, 0}, {4, 1}}, {1, 2, 3}),
         {{{4, 1}, 2}}},
    };
    // The corners are expected in the same order whichever of them carry the extra digits.
    for (const auto& [type, position, gone] : cases) {
        CandidateModel model = position.model();
        _unique_rectangle_data_ record;
        EXPECT_TRUE(UniqueRectangle::uniqueRectangle(model, nullptr, &record));
        EXPECT_EQ(record.type, type);
        EXPECT_EQ(listed(record.cornerX, record.cornerY, 4), (Cells{{0, 0}, {0, 1}, {4, 0}, {4, 1}}));
        EXPECT_EQ(removed(position, model), gone);
    }

    // These corners lie in four boxes, so swapping 1 and 2 would change what each box holds and
    // the pattern proves nothing.
    CandidateModel fourBoxes = Position().set({{0, 0}, {0, 4}, {4, 0}}, {1, 2}).set({{4, 4}}, {1, 2, 3}).model();
    EXPECT_FALSE(UniqueRectangle::uniqueRectangle(fourBoxes, nullptr, nullptr));
}

TEST_F(Techniques, ALoopListsNoMoreCellsThanItHasRoomForDigits) {
    // The loop visits two cells in each of columns 0, 3 and 6 and of rows 0, 1 and 2. The extra 7
    // must go into (6, 0) or (6, 2).
    const Position position =
        Position({7, 8, 9}).set({{0, 0}, {0, 1}, {3, 1}, {3, 2}}, {1, 2}).set({{6, 0}, {6, 2}}, {1, 2, 7});
    CandidateModel model = position.model();
    _unique_loop_data_ record;
    ASSERT_TRUE(UniqueLoop::uniqueLoop(model, &stats, &record));
    EXPECT_EQ(record.type, HINT_TYPE::UniqueLoop2);
    EXPECT_EQ(record.loopLength, 6);
    // Both cells are seen by the other seven cells of column 6 and the six remaining cells of box
    // 2, 13 in all; the record stops at nine cells with one digit each.
    EXPECT_EQ(removed(position, model).size(), 13);
    EXPECT_EQ(record.elimCount, 9);
    EXPECT_EQ(record.digitCount, 9);
}

TEST_F(Techniques, AGraveNeedsTwoCandidatesLeftInEveryCell) {
    const Position grave =
        Position().set({{0, 1}, {3, 0}, {3, 1}}, {1, 2}).set({{0, 4}, {0, 5}, {4, 4}, {4, 5}}, {5, 6});

    // Without the 5 at (0, 0) each digit is twice in every unit, but that cell still has four candidates.
    CandidateModel model = Position(grave).set({{0, 0}}, {1, 2, 3, 4, 5}).set({{0, 2}, {5, 0}, {5, 2}}, {3, 4}).model();
    EXPECT_FALSE(S::bivalueUniversalGrave(model, nullptr, nullptr));

    // The extra 5 is the third in column 0. Without it every open cell would hold two candidates
    // and every digit would stand twice in its units, so (0, 0) must be 5 and loses 1 and 2.
    model = Position(grave).set({{0, 0}}, {1, 2, 5}).model();
    _rectangle_bug_data_ record;
    ASSERT_TRUE(S::bivalueUniversalGrave(model, &stats, &record));
    EXPECT_EQ(model.candidates({0, 0}), DigitSet{5});
    EXPECT_EQ(record.elimCount, 1);
    EXPECT_EQ(record.digits, (Ints<9>{1, 2}));
    expectCounted(Skill::Bug1);
}

TEST_F(Techniques, AWingListsItsPivotAndThenItsPincers) {
    // Whether the pivot is 1 or 2, one pincer becomes 5, so (3, 4), which sees both, loses it.
    const Position position =
        Position().set({{0, 0}}, {1, 2}).set({{0, 4}}, {1, 5}).set({{3, 0}}, {2, 5}).set({{3, 4}}, {5, 8, 9});
    CandidateModel model = position.model();
    _wing_data_ record;
    ASSERT_TRUE(S::wing(model, &stats, &record));
    EXPECT_EQ(record.type, HINT_TYPE::XYWing);
    EXPECT_EQ(listed(record.cellX, record.cellY, record.cellCount), (Cells{{0, 0}, {0, 4}, {3, 0}}));
    EXPECT_EQ(removed(position, model), (Candidates{{{3, 4}, 5}}));
}

TEST_F(Techniques, AWingListsNineRemovalsAndMakesThemAll) {
    // The pincers share a row and a box, and twelve cells see both.
    const Position position = Position({5, 9}).set({{0, 0}}, {1, 2}).set({{0, 2}}, {1, 5}).set({{1, 2}}, {2, 5});
    CandidateModel model = position.model();
    _wing_data_ record;
    ASSERT_TRUE(S::wing(model, &stats, &record));
    // Row 2 gives seven cells and box 0 five, since the pivot at (0, 0) has no 5 to lose.
    EXPECT_EQ(removed(position, model).size(), 12);
    EXPECT_EQ(record.elimCount, 9);
    EXPECT_EQ(listed(record.cellX, record.cellY, record.cellCount), (Cells{{0, 0}, {0, 2}, {1, 2}}));
}

TEST_F(Techniques, AWingThatNoHintExplainsIsFoundOnlyWithoutARecord) {
    // The pivot and its four pincers all lie in column 0. If no pincer is 9, they take 1, 2, 3 and
    // 4 and leave the pivot 9, so (0, 1) cannot be 9.
    Position position = Position().set({{0, 0}}, {1, 2, 3, 4, 9}).set({{0, 1}}, {7, 8, 9});
    for (const int digit : {1, 2, 3, 4})
        position.set({{0, 3 + digit}}, {digit, 9});
    CandidateModel model = position.model();
    _wing_data_ record;
    // This call must also leave the model and the counts alone, since the next one needs the same
    // candidates and the count is checked as one.
    EXPECT_FALSE(S::wing(model, &stats, &record));
    EXPECT_TRUE(S::wing(model, &stats, nullptr));
    expectCounted(Skill::VWXYZWing);
}

TEST_F(Techniques, AlmostLockedPairs) {
    const Position pivot = Position().set({{0, 0}}, {3, 8});
    // If the pivot is 3, column 0 needs its 8 at (0, 5); if it is 8, its 3 at (0, 4). Either way
    // box 3 gets exactly one of the two digits inside that column.
    const Position crossing = Position(pivot).set({{0, 4}}, {1, 3}).set({{0, 5}}, {1, 8});
    const Position inBox = Position(pivot).set({{1, 1}}, {3, 5}).set({{1, 2}}, {6, 8});
    struct Case {
        Position position;
        SUDOKU_AREA from; ///< the pivot's column, or its box with the other holders in one column
        Candidates gone;
    };
    // In the second case (2, 4) is the only other cell of box 3 with 3 or 8, so it must take the
    // digit that the crossing leaves and loses its 2. The fourth case does the same along column
    // 1, where (1, 6) keeps just its 3.
    const std::vector<Case> cases{
        {Position(crossing).set({{1, 3}}, {3, 8}).set({{2, 4}}, {2, 3, 4}), SUDOKU_AREA::Column, {{{2, 4}, 3}}},
        {Position(crossing).set({{2, 4}}, {2, 3, 8}), SUDOKU_AREA::Column, {{{2, 4}, 2}}},
        {Position(crossing).set({{1, 8}}, {3, 8}).set({{1, 3}, {2, 4}}, {2, 3, 4}), SUDOKU_AREA::Column, {{{2, 4}, 3}}},
        {Position(inBox).set({{1, 6}}, {3, 4, 7}), SUDOKU_AREA::Box, {{{1, 6}, 4}, {{1, 6}, 7}}},
        // A lone holder is free when the crossing cannot take both digits, or when the pivot shares its box (its line).
        {Position(pivot).set({{0, 4}}, {1, 3, 5}).set({{2, 4}}, {2, 3, 4}), SUDOKU_AREA::Column, {}},
        {Position(pivot).set({{0, 1}}, {1, 3, 8}).set({{2, 2}}, {2, 3, 4}), SUDOKU_AREA::Column, {}},
        {Position(pivot).set({{1, 1}}, {3, 5}).set({{1, 2}}, {3, 6}).set({{1, 6}}, {3, 4, 7}), SUDOKU_AREA::Box, {}},
        {Position(pivot).set({{0, 1}}, {3, 5}).set({{0, 2}}, {6, 8}).set({{0, 6}}, {3, 4, 7}), SUDOKU_AREA::Box, {}},
    };
    for (const auto& [position, from, gone] : cases) {
        CandidateModel model = position.model();
        const bool found = from == SUDOKU_AREA::Column ? S::searchALPCol(model, {0, 0}, nullptr)
                                                       : S::searchALPBox(model, {0, 0}, SUDOKU_AREA::Column, nullptr);
        // An empty list of removals stands for a search that must report nothing.
        EXPECT_EQ(found, !gone.empty());
        EXPECT_EQ(removed(position, model), gone);
    }
}

TEST_F(Techniques, ChainsOfAlmostLockedGroups) {
    const Position position = Position().set({{0, 0}}, {3, 8}).set({{0, 4}, {0, 5}, {2, 3}}, {2, 3, 8});
    CandidateModel model = position.model();
    // Two cells with 2, 3 and 8 can place only one 2, so at least one takes 3 or 8. A single such
    // cell may be 2, which is why the next check fails.
    EXPECT_TRUE(S::isUnitsContainOnlyOneNum(model, {{0, 4}, {0, 5}}, {3, 8}));
    EXPECT_FALSE(S::isUnitsContainOnlyOneNum(model, {{0, 4}}, {3, 8}));
    EXPECT_TRUE(S::alp2(model));
    // The pivot uses up 3 or 8, so (0, 4) and (0, 5) take 2 and the remaining digit. (2, 3)
    // therefore loses 2, but either of the others may still be right.
    EXPECT_EQ(removed(position, model), (Candidates{{{2, 3}, 2}}));
}

TEST_F(Techniques, XChainsInBothForms) {
    // Row 0, column 5 and row 7 each have two 4s, which link (0, 0) to (1, 7). Of the other two
    // cells only (1, 1) sees both ends; (2, 2) sees just the first.
    const Position position = Position().set({{0, 0}, {5, 0}, {5, 7}, {1, 7}, {1, 1}, {2, 2}}, {4});
    CandidateModel model = position.model();
    _xchain_data_ record;
    ASSERT_TRUE(S::findXChain(model, {{0, 0}, 4}, &stats, &record));
    // This form lists the chain from its far end back to the start; the depth-first form below
    // lists it from the start.
    EXPECT_EQ(listed(record.chainX, record.chainY, record.chainLength), (Cells{{1, 7}, {5, 7}, {5, 0}, {0, 0}}));
    EXPECT_EQ(listed(record.elimX, record.elimY, record.elimCount), (Cells{{1, 1}}));
    expectCounted(Skill::XChain);

    model = position.model();
    // The chain has four cells, so a limit of three rules it out, while a limit of zero still
    // finds it.
    EXPECT_FALSE(S::findXChain(model, {{0, 0}, 4}, /*maxLength=*/3, nullptr, nullptr));
    ASSERT_TRUE(S::findXChain(model, {{0, 0}, 4}, /*maxLength=*/0, nullptr, &(record = {})));
    EXPECT_EQ(listed(record.chainX, record.chainY, record.chainLength), (Cells{{0, 0}, {5, 0}, {5, 7}, {1, 7}}));
    EXPECT_EQ(removed(position, model), (Candidates{{{1, 1}, 4}}));
}

TEST_F(Techniques, AChainOfBivalueCellsIsAnXYChain) {
    // If (0, 0) is not 1 it is 2, then (0, 4) is 3 and (4, 4) is 1, so (4, 0) sees a 1 either way.
    // (8, 0) sees only the first cell and keeps its 1.
    const Position position = Position()
                                  .set({{0, 0}}, {1, 2})
                                  .set({{0, 4}}, {2, 3})
                                  .set({{4, 4}}, {1, 3})
                                  .set({{4, 0}}, {1, 8, 9})
                                  .set({{8, 0}}, {1, 8, 9});
    CandidateModel model = position.model();
    _aic_data_ record;
    ASSERT_TRUE(S::findAic2(model, {{0, 0}, 1}, &stats, &record));
    EXPECT_EQ(removed(position, model), (Candidates{{{4, 0}, 1}}));
    // The digits run backwards from the 1 removed at (4, 0): 1 and 3 in (4, 4), 3 and 2 in (0, 4),
    // 2 and 1 in (0, 0). A cell's two digits are separate nodes, hence seven entries.
    EXPECT_THAT(std::span(record.chainDigit).first(record.chainLength), ElementsAre(1, 1, 3, 3, 2, 2, 1));
    EXPECT_EQ(record.elimDigit[0], 1);
    expectCounted(Skill::XYChain);
}

TEST_F(Techniques, AChainThatDoesNotCloseOrRemovesNothingIsNoStep) {
    const Position position = Position(Everything).set({{0, 0}}, {4});
    CandidateModel model = position.model();
    ChainQueue queue;
    // Each node names its parent by index in the queue, so parents have to be added first; index 2
    // is the end of the chain.
    queue.add({{0, 0}, 4}, /*on=*/false, ChainNode::NoParent);
    queue.add({{5, 0}, 4}, /*on=*/true, 0);
    queue.add({{5, 7}, 4}, /*on=*/false, 1);
    EXPECT_FALSE(S::getLoopAic(model, queue, 2, {{5, 0}, 4}, &stats, nullptr));
    // The chain would prove 4 at (0, 0), but the cell has no other candidate to lose, so this is
    // no step and must not be counted.
    EXPECT_FALSE(S::getShortestAic(model, queue, 2, {{0, 0}, 4}, &stats, nullptr));
    EXPECT_EQ(removed(position, model), Candidates{});

    model = Position(Everything).model();
    _aic_data_ record;
    ASSERT_TRUE(S::getShortestAic(model, queue, 2, {{0, 0}, 4}, &stats, &record));
    EXPECT_EQ(model.candidates({0, 0}), DigitSet{4});
    EXPECT_EQ(record.digit, 4);
    expectCounted(Skill::Aic);
}

TEST_F(Techniques, TrialFindsAContradictionSeveralPlacementsDown) {
    // With 3 at (0, 0), both (0, 4) and (4, 0) become 5. The 5 at (4, 0) then leaves only 6 for
    // (4, 4) and for (4, 8), which share column 4.
    const Position position = Position(Everything)
                                  .set({{0, 0}}, {3, 7})
                                  .set({{0, 4}, {4, 0}}, {3, 5})
                                  .set({{4, 4}}, {5, 6})
                                  .set({{4, 8}}, {5, 6});
    CandidateGrid candidates = position.candidates();
    EXPECT_FALSE(S::setSudokuNumber(candidates, {0, 0}, 3));

    CandidateModel model = position.model();
    EXPECT_TRUE(S::trial(model, &stats));
    EXPECT_EQ(removed(position, model), (Candidates{{{0, 0}, 3}}));
    expectCounted(Skill::Ape);
}

TEST_F(Techniques, TheLargestFishAndTrialsCountToo) {
    // Fish of five lines or more are left for when the fish across them would be a single: column 8 holds 1 once.
    for (const int size : {5, 6, 7}) {
        Position position;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                position.set({{x, y}}, {1});
        // For size 5, rows 0 to 4 hold 1 only in columns 0 to 4, so column 0 cannot use it in row
        // 5. The 1 at (8, 5) lies outside those columns and stays.
        position.set({{0, size}, {8, size}}, {1});
        CandidateModel model = position.model();
        ASSERT_TRUE(S::fish(model, &(stats = {})));
        EXPECT_EQ(removed(position, model), (Candidates{{{0, size}, 1}}));
        expectCounted(Skill::Fish2 + (size - 2));
    }

    // A 1 at (0, 0) would take the last candidate of (0, 1). The tried cell has eight candidates,
    // and the step counts under Trial8.
    const Position eight = Position().set({{0, 0}}, {1, 2, 3, 4, 5, 6, 7, 8}).set({{0, 1}}, {1});
    CandidateModel model = eight.model();
    ASSERT_TRUE(S::trial(model, &(stats = {})));
    EXPECT_EQ(removed(eight, model), (Candidates{{{0, 0}, 1}}));
    expectCounted(Skill::Trial8);
}

TEST_F(Techniques, ColouringWithOneChainAndWithTwo) {
    // Each row links its two 4s into a chain. (0, 0) and (0, 6) share column 0 and cannot both be
    // true, so (4, 0) or (5, 6) is; cells that see both lose the 4.
    const Position rows = Position(Everything).confine(Unit::row(0), {4}, {0, 4}).confine(Unit::row(6), {4}, {0, 5});
    CandidateModel model = rows.model();
    const auto twoChains = ColorSolver::colors(model, &stats);
    ASSERT_TRUE(twoChains);
    EXPECT_EQ(twoChains->chainCount, 2);
    EXPECT_EQ(twoChains->maps[1].colourAt({5, 6}), 2);
    EXPECT_EQ(removed(rows, model), (Candidates{{{4, 7}, 4}, {{4, 8}, 4}, {{5, 1}, 4}, {{5, 2}, 4}}));

    // With only two 4s left in column 0, the chains join into one. The counts are not reset first,
    // so the step with two chains must have added nothing to them.
    model = Position(rows).confine(Unit::column(0), {4}, {0, 6}).model();
    EXPECT_EQ(ColorSolver::colors(model, &stats)->chainCount, 1);
    expectCounted(Skill::ColorTrap);

    // Row 0, column 4, row 4 and column 1 join five cells in alternating colours. (0, 0) and (1,
    // 1) get the same colour and share box 0, so that whole colour is false, (4, 4) included.
    const Position wrap = Position().set({{0, 0}, {4, 0}, {4, 4}, {1, 4}, {1, 1}, {2, 2}}, {4});
    model = wrap.model();
    ASSERT_TRUE(ColorSolver::colors(model, &(stats = {})));
    EXPECT_EQ(removed(wrap, model), (Candidates{{{0, 0}, 4}, {{1, 1}, 4}, {{4, 4}, 4}}));
    expectCounted(Skill::ColorWrap);
}

TEST_F(Techniques, LinkMapsFollowWeakLinksOnlyFromATrueCell) {
    using enum S::Mark;
    // Column 4 has three 4s, so its links are weak: a true 4 there rules out the others, but a
    // false one proves none of them. Rows 0 and 4 have two each and work both ways.
    const Position position = Position().set({{0, 0}, {4, 0}, {4, 4}, {4, 8}, {8, 4}}, {4});
    GridOf<S::Mark> map{};
    S::searchCandidatesMap(position.model(), {{0, 0}, 4}, Off, map);
    EXPECT_THAT((std::array{map[4][0], map[4][4], map[4][8], map[8][4]}), ElementsAre(On, Off, Off, On));
    S::searchCandidatesMap(position.model(), {{0, 0}, 4}, On, map = {});
    // (4, 0) is now false, and with two 4s left in column 4 nothing follows for (4, 4), which
    // stays unmarked. The map is cleared in the call to drop the earlier marks.
    EXPECT_THAT((std::array{map[4][0], map[4][4]}), ElementsAre(Off, None));
}

TEST_F(Techniques, ForcingChainsReportASuccessOfTheSecondAssumption) {
    // Without its 1, cell (0, 0) takes 2 and leaves row 1 no place for that digit.
    const Position position = Position(Everything).set({{0, 0}}, {1, 2}).confine(Unit::row(1), {2}, {0, 1, 2});
    CandidateModel model = position.model();
    ChainHelper helper;
    _daic_data_ record;
    ASSERT_TRUE(ForcingChainsSolver::forceChain(model, helper, &stats, &record));
    // The contradiction proves the 1, so it is the cell's other candidate that goes.
    EXPECT_EQ(removed(position, model), (Candidates{{{0, 0}, 2}}));
    // Row 1 has three places for 2, and each is ruled out by a chain of three nodes: 1 off, 2 on,
    // then that place off.
    EXPECT_EQ(record.chainCount, 3);
    EXPECT_EQ(record.chainLength[0], 3);
    EXPECT_EQ(record.chainState[0], 1);
    expectCounted(Skill::UnitForcingChains);
}

TEST_F(Techniques, DynamicChainTestsOfAUnit) {
    const CandidateModel model =
        Position().set({{0, 0}}, {1, 2, 3}).set({{3, 0}, {4, 0}}, {1, 2}).set({{0, 5}}, {1, 2}).model();
    // (3, 0) and (4, 0) use up 1 and 2 in row 0, which rules out the 1 at (0, 0). In column 0 only
    // (0, 5) has the pair, and one cell cannot lock two digits.
    EXPECT_TRUE(DynamicAIC::numberSetInRow(model, {{0, 0}, 1}));
    EXPECT_FALSE(DynamicAIC::numberSetInCol(model, {{0, 0}, 1}));
    // Of the other boxes on row 0, box 1 has its 1s only in that row and box 2 has none, so only
    // one of these two calls may succeed.
    EXPECT_TRUE(DynamicAIC::pointingInRow(model, {{0, 0}, 1}, 0));
    EXPECT_FALSE(DynamicAIC::pointingInRow(model, {{0, 0}, 1}, 1));
}

} // namespace
} // namespace tilvaro
