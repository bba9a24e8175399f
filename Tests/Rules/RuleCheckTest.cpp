#include "Boards.h"
#include "Rules/VariantTraits.h"
#include "Rules/WindMill.h"
#include "Tests/Support/Reference/VariantSolver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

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

// The pieces are the boxes with cells traded across their borders, so that some pieces hold two cells that no box
// holds together. The top row comes first, a digit for each cell's piece.
constexpr std::string_view JigsawPieces =
    "777788999 778888999 777588969 444585669 444555666 414555666 412223333 111222333 111122233";

std::vector<int> jigsawPieces() {
    std::vector<int> pieces(CellCount);
    for (const Cell cell : AllCells)
        pieces[cell.bufferIndex()] = JigsawPieces[(GridSize + 1) * (GridSize - 1 - cell.y) + cell.x] - '0';
    return pieces;
}

// Cages that reach across a corner of the boxes, so that only the cage holds two of their cells, and one cage for each
// other cell.
std::vector<int> killerCages() {
    const std::vector<Region> reaching{{{2, 2}, {3, 2}, {2, 3}, {3, 3}},
                                       {{5, 2}, {6, 2}, {5, 3}, {6, 3}},
                                       {{2, 5}, {3, 5}, {2, 6}, {3, 6}},
                                       {{5, 5}, {6, 5}, {5, 6}, {6, 6}},
                                       {{0, 8}, {1, 8}, {1, 7}, {2, 7}, {3, 7}}};
    std::vector<int> cages(CellCount);
    int number = 0;
    for (const Region& cage : reaching) {
        ++number;
        for (const Cell cell : cage)
            cages[cell.bufferIndex()] = number;
    }
    for (int& cage : cages)
        if (cage == 0)
            cage = ++number;
    return cages;
}

/// A small game of the type, with the pieces and cages above, and the reference's groups of its cells, each a sorted
/// list of indexes into the layout's cells.
std::pair<Blocks, std::vector<std::vector<int>>> groupsOf(SudokuType type) {
    Blocks blocks(type);
    if (type == Jigsaw)
        blocks.extra = jigsawPieces();
    if (type == Killer)
        blocks.extra = killerCages();
    const BoardLayout& layout = BoardLayout::of(type);
    std::vector<int> cellAt(layout.slotCount(), -1);
    for (const Cell address : layout.addresses())
        cellAt[layout.slotOf(address)] = layout.indexOf(address);
    // The reference knows the windmill's holes by what the puzzle holds there.
    for (int slot = 0; slot < layout.slotCount(); ++slot)
        if (cellAt[slot] < 0)
            blocks.puzzle[slot] = windmill::Hole;

    std::vector<std::vector<int>> groups;
    for (const std::vector<int>& places : reference::groupsOf({type, blocks.puzzle, blocks.answer, blocks.extra})) {
        std::vector<int>& group = groups.emplace_back();
        for (const int place : places)
            group.push_back(cellAt.at(place));
        std::ranges::sort(group);
    }
    return {std::move(blocks), std::move(groups)};
}

bool holdsBoth(const std::vector<int>& group, int first, int second) {
    return std::ranges::binary_search(group, first) && std::ranges::binary_search(group, second);
}

// Every group in which the player reads that no digit may repeat, in every variant, taken from the reference rather
// than from the rules: a repeat of two of its cells that no other group holds together must be marked, so that a
// region that the check leaves out fails its row. A group all of whose pairs others hold is left out only where
// another holds the same cells, as where overlapping grids share a box.
TEST(RuleCheck, MarksARepeatInEachRegionOfEveryVariant) {
    const std::vector<std::vector<int>> plainGroups = groupsOf(Standard).second;
    for (int id = 0; id < static_cast<int>(Unknown); ++id) {
        const auto type = static_cast<SudokuType>(id);
        if (!traitsOf(type))
            continue;
        const auto [blocks, groups] = groupsOf(type);
        const BoardLayout& layout = BoardLayout::of(type);
        const bool isOneGrid = layout.slotCount() == CellCount;
        for (int index = 0; index < std::ssize(groups); ++index) {
            const std::vector<int>& group = groups[index];
            const auto isHeldElsewhere = [&](int first, int second) {
                for (int other = 0; other < std::ssize(groups); ++other)
                    if (other != index && holdsBoth(groups[other], first, second))
                        return true;
                return false;
            };
            // Of the pairs that the group alone holds, one that a plain board does not, if there is one.
            std::optional<std::pair<int, int>> pair;
            bool isOnPlainBoard = false;
            for (size_t i = 0; i < group.size(); ++i)
                for (size_t j = i + 1; j < group.size(); ++j) {
                    if ((pair && !isOnPlainBoard) || isHeldElsewhere(group[i], group[j]))
                        continue;
                    pair = {group[i], group[j]};
                    isOnPlainBoard = isOneGrid && std::ranges::any_of(plainGroups, [&](const std::vector<int>& plain) {
                                         return holdsBoth(plain, group[i], group[j]);
                                     });
                }
            const std::string what = "type " + std::to_string(id) + ", group " + std::to_string(index);
            if (!pair) {
                EXPECT_TRUE(group.size() < 2 || std::ranges::count(groups, group) > 1)
                    << what << " has no pair of its own";
                continue;
            }
            const std::vector<Cell> both{layout.cells()[pair->first], layout.cells()[pair->second]};
            const Entries repeat{{both[0], entry(5)}, {both[1], entry(5)}};
            const RuleErrors errors = check(blocks, repeat, std::nullopt);
            EXPECT_EQ(errors.cells, both) << what;
            EXPECT_TRUE(errors.any) << what;
            if (isOneGrid) {
                EXPECT_EQ(check(Blocks(Standard), repeat, std::nullopt).cells,
                          isOnPlainBoard ? both : std::vector<Cell>{})
                    << what << " on a plain board";
            }
        }
    }
}

// A player's digit in the middle and a given a step away: the given is never looked from, so only the look from the
// middle that way can find what is wrong, and a rule that forgets any one way fails its row.
TEST(RuleCheck, LooksEveryWayThatARuleBetweenCellsReaches) {
    struct Way {
        const char* name;
        Step step;
    };
    // Written out here rather than taken from the rules, so that a move missing there is missed here.
    constexpr std::array<Way, 8> knightMoves{{{"up 2 left 1", {-1, 2}},
                                              {"up 2 right 1", {1, 2}},
                                              {"down 2 left 1", {-1, -2}},
                                              {"down 2 right 1", {1, -2}},
                                              {"left 2 up 1", {-2, 1}},
                                              {"left 2 down 1", {-2, -1}},
                                              {"right 2 up 1", {2, 1}},
                                              {"right 2 down 1", {2, -1}}}};
    // In the order of a cell's four signs on the inequality board.
    constexpr std::array<Way, 4> sides{{{"above", {0, 1}}, {"below", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}}};
    constexpr Cell middle{4, 4};
    constexpr int digit = 5;

    // The bars come from the answer: two boards with bars on opposite sides of the middle, so that each side is seen
    // with a bar and without one.
    const auto barredOn = [&](std::initializer_list<int> barred) {
        Blocks blocks(Consecutive);
        const BoardLayout& layout = BoardLayout::of(Consecutive);
        blocks.answer[layout.slotOf(middle)] = digit;
        for (int side = 0; side < std::ssize(sides); ++side)
            blocks.answer[layout.slotOf(middle + sides[side].step)] =
                std::ranges::count(barred, side) != 0 ? digit + 1 : digit + 3;
        return blocks;
    };
    const std::array<std::pair<const char*, Blocks>, 2> consecutive{
        {{"bars above and right", barredOn({0, 3})}, {"bars below and left", barredOn({1, 2})}}};

    struct Case {
        std::string what;
        Blocks blocks;
        Cell other;
        int otherDigit = 0;
        bool isWrong = false;
    };
    std::vector<Case> cases;
    for (const Way& move : knightMoves)
        cases.push_back({std::string("knight, ") + move.name, Blocks(AntiKnight), middle + move.step, digit, true});
    for (int side = 0; side < std::ssize(sides); ++side) {
        const Way& way = sides[side];
        const Cell other = middle + way.step;
        for (const auto& [name, blocks] : consecutive) {
            const bool barred = std::abs(blocks.answer[BoardLayout::of(Consecutive).slotOf(other)] - digit) == 1;
            for (const int difference : {1, 2})
                cases.push_back(
                    {std::string("consecutive, ") + name + ", " + std::to_string(digit + difference) + " " + way.name,
                     blocks, other, digit + difference, barred != (difference == 1)});
        }
        for (const int difference : {1, 2})
            cases.push_back({std::string("non-consecutive, ") + std::to_string(digit + difference) + " " + way.name,
                             Blocks(NonConsecutive), other, digit + difference, difference == 1});
        for (const int sign : {1, -1}) {
            const Blocks inequality = Blocks(Inequality).withExtra({{middle.bufferIndex() * 4 + side, sign}});
            for (const int difference : {2, -2})
                cases.push_back({std::string(sign > 0 ? "greater than the " : "less than the ") +
                                     std::to_string(digit + difference) + " " + way.name,
                                 inequality, other, digit + difference, (sign > 0) == (difference > 0)});
        }
    }
    for (const Case& c : cases) {
        const RuleErrors errors = check(c.blocks, {{middle, entry(digit)}, {c.other, given(c.otherDigit)}});
        EXPECT_EQ(errors.cells, c.isWrong ? std::vector{middle} : std::vector<Cell>{}) << c.what;
        EXPECT_EQ(errors.any, c.isWrong) << c.what;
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
