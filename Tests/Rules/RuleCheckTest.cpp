#include "Boards.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using testing::ElementsAre;
using enum SudokuType;

using Entries = std::vector<std::pair<Cell, CellState>>;

constexpr CellState entry(int digit) {
    return CellState::number(digit);
}

constexpr CellState given(int digit) {
    return CellState::number(digit, CellOwner::Given);
}

RuleErrors check(const Blocks& blocks, const Entries& entries, std::optional<Cell> selected = Cell{8, 8}) {
    const VariantRules rules(blocks.parse().value());
    std::vector<CellState> cells = rules.data().cells();
    for (const auto& [cell, state] : entries)
        cells[rules.layout().indexOf(cell)] = state;
    return rules.check(cells, selected);
}

TEST(RuleCheck, MarksThePlayersCellsThatBreakTheVariantsRule) {
    struct Case {
        const char* what;
        Blocks blocks;
        Entries entries;
        std::vector<Cell> wrong;
    };
    const Blocks jigsaw = Blocks(Jigsaw).withExtra({{Cell{2, 0}.bufferIndex(), 2}, {Cell{3, 2}.bufferIndex(), 1}});
    const Blocks oddEven = Blocks(OddEven).withExtra({{0, 1}, {1, 1}, {2, 2}});
    const Blocks inequality = Blocks(Inequality).withExtra({{3, 1}, {Cell{1, 0}.bufferIndex() * 4 + 2, -1}});
    const std::vector<Case> cases{
        {"box", Blocks(Standard), {{{0, 0}, given(5)}, {{1, 1}, entry(5)}}, {{1, 1}}},
        {"notes", Blocks(Standard), {{{0, 0}, CellState::notes({5})}, {{1, 1}, entry(5)}}, {}},
        {"diagonal", Blocks(X), {{{0, 8}, entry(5)}, {{8, 0}, entry(5)}}, {{0, 8}, {8, 0}}},
        {"no such diagonal", Blocks(Percent), {{{0, 8}, entry(5)}, {{8, 0}, entry(5)}}, {}},
        {"piece", jigsaw, {{{0, 0}, given(5)}, {{3, 2}, entry(5)}}, {{3, 2}}},
        {"former box", jigsaw, {{{0, 1}, given(5)}, {{2, 0}, entry(5)}}, {}},
        {"across a hole", Blocks(WindMill), {{{0, 0}, given(5)}, {{11, 0}, entry(5)}}, {{11, 0}}},
        {"second grid", Blocks(Multi2), {{{3, 3}, entry(5)}, {{17, 9}, entry(5)}}, {{3, 3}, {17, 9}}},
        {"one line, two grids", Blocks(Multi2), {{{0, 3}, entry(5)}, {{17, 9}, entry(5)}}, {}},
        {"odd", Blocks(Odd).withExtra({{0, 1}, {1, 1}}), {{{0, 0}, entry(4)}, {{0, 1}, entry(3)}}, {{0, 0}}},
        {"even", Blocks(Even).withExtra({{0, 2}, {1, 2}}), {{{0, 0}, entry(4)}, {{0, 1}, entry(3)}}, {{0, 1}}},
        {"kinds swapped", oddEven, {{{0, 0}, entry(2)}, {{0, 1}, entry(4)}, {{0, 2}, entry(7)}}, {}},
        {"kinds alike", oddEven, {{{0, 0}, entry(3)}, {{0, 1}, given(5)}, {{0, 2}, entry(7)}}, {{0, 0}, {0, 2}}},
        {"kind mixed", oddEven, {{{0, 0}, entry(3)}, {{0, 1}, entry(4)}}, {{0, 0}, {0, 1}}},
        {"bar kept", Blocks(Consecutive), {{{0, 0}, entry(7)}, {{1, 0}, given(6)}}, {}},
        {"bar broken", Blocks(Consecutive), {{{0, 0}, entry(8)}, {{1, 0}, given(6)}}, {{0, 0}}},
        {"no bar", Blocks(Consecutive), {{{0, 0}, entry(7)}, {{0, 1}, entry(6)}}, {{0, 0}, {0, 1}}},
        {"neighbours", Blocks(NonConsecutive), {{{4, 4}, entry(5)}, {{4, 3}, given(6)}, {{5, 5}, entry(4)}}, {{4, 4}}},
        {"knight", Blocks(AntiKnight), {{{4, 4}, entry(7)}, {{5, 6}, given(7)}}, {{4, 4}}},
        {"greater", inequality, {{{0, 0}, entry(7)}, {{1, 0}, entry(5)}}, {}},
        {"smaller", inequality, {{{0, 0}, entry(5)}, {{1, 0}, entry(7)}}, {{0, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        const RuleErrors errors = check(c.blocks, c.entries);
        EXPECT_EQ(errors.cells, c.wrong) << c.what;
        EXPECT_EQ(errors.any, !c.wrong.empty()) << c.what;
    }
}

TEST(RuleCheck, ReportsAClashOfGivensAndSkipsNeighboursWithoutASelection) {
    const RuleErrors clash = check(Blocks(Standard), {{{0, 0}, given(5)}, {{0, 8}, given(5)}});
    EXPECT_TRUE(clash.any && clash.cells.empty());
    EXPECT_FALSE(check(Blocks(NonConsecutive), {{{0, 0}, entry(5)}, {{0, 1}, entry(6)}}, std::nullopt).any);
}

TEST(RuleCheck, AddsUpCages) {
    // Cage 9 holds the 1 at (0, 0) and the 4 above it.
    const Blocks killer = Blocks(Killer).withExtra({{0, 10}, {1, 10}});
    const Cage cage = VariantRules(*killer.parse()).cages().at(9);
    EXPECT_EQ(cage.total, 5);
    EXPECT_EQ(cage.labelCell, (Cell{0, 1}));

    EXPECT_FALSE(check(killer, {{{0, 0}, entry(4)}}).any);
    EXPECT_FALSE(check(killer, {{{0, 0}, entry(2)}, {{0, 1}, entry(3)}}).any);
    EXPECT_THAT(check(killer, {{{0, 1}, entry(5)}}).cages, ElementsAre(9));

    const RuleErrors over = check(killer, {{{0, 0}, entry(2)}, {{0, 1}, entry(4)}}, Cell{0, 1});
    EXPECT_TRUE(over.any && over.cages.size() == 1 && over.cells.empty() && !over.selectedTooLarge);

    const RuleErrors large = check(killer, {{{0, 1}, entry(6)}}, Cell{0, 1});
    EXPECT_TRUE(large.selectedTooLarge);
    EXPECT_THAT(large.cells, ElementsAre(Cell{0, 1}));
}

TEST(Completion, NeedsEveryOpenCellToHoldItsAnswer) {
    for (const Blocks& blocks : {Blocks(Sudoku8).withExtra({{40, 1}}), Blocks(WindMill), Blocks(Multi5)}) {
        const VariantRules rules(blocks.parse().value());
        std::vector<CellState> cells;
        for (const Cell cell : rules.layout().cells())
            cells.push_back(entry(rules.isMasked(cell) ? 0 : rules.data().answerAt(cell)));
        EXPECT_TRUE(rules.isComplete(cells));

        const int last = cells.back().digit();
        for (const CellState unfinished : {entry(0), entry(last % 9 + 1), CellState::notes({last})}) {
            cells.back() = unfinished;
            EXPECT_FALSE(rules.isComplete(cells));
        }
    }
}

TEST(RuleCheck, AKnightReachesOnlyCellsOnTheGridAndOnlyOnItsOwnBoard) {
    const VariantRules knight(AntiKnight);
    EXPECT_THAT(knight.knightTargets({0, 0}), ElementsAre(Cell{1, 2}, Cell{2, 1}));
    EXPECT_EQ(knight.knightTargets({4, 4}).size(), 8U);
    EXPECT_TRUE(knight.knightTargets(NoCell).empty());
    EXPECT_TRUE(VariantRules(Standard).knightTargets({4, 4}).empty());
}

} // namespace
} // namespace tilvaro
