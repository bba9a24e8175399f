// Every classic variant played in the real program by taps: chosen on the selection page, played to the result page,
// and taken up again after the program has gone away.

#include "ClassicUI/Pages/ResultLayer.h"
#include "ClassicUI/SudokuUI/SudokuRing/SudokuRingItem.h"
#include "ClassicUI/SudokuUI/SudokuRing/SudokuRingLayer.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "Tests/ClassicUI/ClassicBoard.h"
#include "Tests/Support/Game/ClassicHarness.h"

namespace tilvaro {
namespace {

using namespace engine;

template <class Range, class Value>
bool contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

class ClassicPlay : public testing::TestWithParam<SudokuType>, public test::ClassicHarness {
protected:
    /// Whether the variant has a rule of its own beyond rows, columns and boxes in each grid.
    static bool hasOwnRule(SudokuType type) {
        using enum SudokuType;
        return !contains(std::array{Standard, Ring, LED, Multi2, WindMill}, type);
    }

    /// Whether the digit is already in the cell's row or column, or in its box where the board has boxes.
    bool clashesPlainly(Cell cell, int digit) {
        const std::vector<Region>& units = board().layout().units();
        const std::size_t plainUnits = GetParam() == SudokuType::Jigsaw ? 2 * GridSize : units.size();
        for (std::size_t unit = 0; unit < plainUnits; ++unit)
            if (contains(units[unit], cell))
                for (const Cell other : units[unit])
                    if (other != cell && board().getSudokuItem(other)->getCellState().digit() == digit)
                        return true;
        return false;
    }

    /// A digit that shows as an error there, and that only the variant's own rule forbids if it has one. A cell that
    /// grids share comes first.
    std::optional<std::pair<Cell, int>> ruleBreakingDigit(bool ownRuleOnly = true) {
        std::vector<Cell> cells = unsolvedCells();
        std::ranges::stable_partition(cells,
                                      [this](Cell cell) { return board().layout().addressesOf(cell).size() > 1; });
        for (const Cell cell : cells)
            for (int digit = 1; digit <= GridSize; ++digit) {
                if (digit == board().getAnswer(cell) ||
                    (ownRuleOnly && hasOwnRule(GetParam()) && clashesPlainly(cell, digit)))
                    continue;
                std::vector<CellState> states = board().getCellStates();
                states[board().layout().indexOf(cell)] = CellState::number(digit);
                const RuleErrors errors = board().rules().check(states, cell);
                if (contains(errors.cells, cell) || !errors.cages.empty())
                    return std::pair{cell, digit};
            }
        return std::nullopt;
    }
};

TEST_P(ClassicPlay, TakesANoteAndAWrongDigitUndoesItAndEndsOnTheResultPage) {
    launchClassic();
    startClassicGame(GetParam());
    const Cell noted = unsolvedCells().front();
    enterNote(noted, 4);
    EXPECT_EQ(board().getSudokuItem(noted)->getCellState(), CellState::notes({4}));

    // The two kinds of marks differ in parity only once the player has filled one.
    if (GetParam() == SudokuType::OddEven)
        for (const Cell open : unsolvedCells())
            if (board().rules().isOddItem(open)) {
                enterNumber(open, board().getAnswer(open));
                break;
            }
    // A few puzzles leave no open cell where only the variant's own rule forbids a digit; any broken rule does there.
    std::optional broken = ruleBreakingDigit();
    if (!broken)
        broken = ruleBreakingDigit(false);
    ASSERT_TRUE(broken);
    const auto [cell, digit] = *broken;
    const CellState before = board().getSudokuItem(cell)->getCellState();
    enterNumber(cell, digit);
    EXPECT_TRUE(board().isInputError());
    if (GetParam() != SudokuType::Killer) {
        EXPECT_EQ(board().getSudokuItem(cell)->getSudokuItemState(), SudokuItemState::Error);
    }
    tapUndo();
    EXPECT_EQ(board().getSudokuItem(cell)->getCellState(), before);

    const ISudokuLayer& played = board();
    solve();
    ASSERT_TRUE(runUntil([] { return classicPage<ResultLayer>() != nullptr; }));
    // The end of the game leaves nothing selected, on the ring's hub neither.
    EXPECT_EQ(played.getSelectedCell(), NoCell);
    if (const auto* ring = dynamic_cast<const SudokuRingLayer*>(&played)) {
        EXPECT_EQ(ring->hubNumber()->getText(), "");
        EXPECT_TRUE(std::ranges::all_of(ring->shades(), [](int shade) { return shade == SudokuRingLayer::Plain; }));
    }
}

TEST_P(ClassicPlay, GoesOnAfterTheProgramHasGoneWithItsDigitsNotesHintsSelectionAndUndo) {
    launchClassic();
    startClassicGame(GetParam());
    const std::vector<Cell> cells = unsolvedCells();
    enterNote(cells[0], 3);
    enterNote(cells[0], 6);
    enterNumber(cells[1], board().getAnswer(cells[1]));
    tapCell(cells[2]);
    tapHint();
    tapCell(cells[3]);
    const std::vector<CellState> states = board().getCellStates();

    // As when the window closes.
    quit();
    launch();
    waitForClassicGame();
    EXPECT_EQ(board().getCellStates(), states);
    EXPECT_EQ(board().getSelectedCell(), cells[3]);
    EXPECT_EQ(sudokuGame().getUseHint(), 1);
    tapUndo();
    EXPECT_EQ(board().getSudokuItem(cells[1])->getCellState(), CellState{});
}

INSTANTIATE_TEST_SUITE_P(, ClassicPlay, testing::ValuesIn(test::classicVariants()), test::nameOfVariant);

class ClassicRingGame : public testing::Test, public test::ClassicHarness {};

TEST_F(ClassicRingGame, ATapSelectsTheSectorAndRingUnderItTheHubRepeatsTheDigitAndARestartClearsBoth) {
    launchClassic();
    startClassicGame(SudokuType::Ring);
    auto& ring = dynamic_cast<SudokuRingLayer&>(board());
    const auto isPlain = [&ring] {
        return std::ranges::all_of(ring.shades(), [](int shade) { return shade == SudokuRingLayer::Plain; });
    };
    // Straight right of the centre lies the third sector of 40 degrees, counted clockwise from the top.
    tap(ring.convertToWorldSpace(ClassicRing.pointAt(90, 45)));
    EXPECT_EQ(ring.getSelectedCell(), (Cell{2, 0}));
    EXPECT_EQ(ring.shades()[2], SudokuRingLayer::Current);

    const Cell open = unsolvedCells().front();
    enterNumber(open, board().getAnswer(open));
    EXPECT_EQ(ring.hubNumber()->getText(), std::to_string(board().getAnswer(open)));

    tapTopButton();
    tapRow(StringMgr::getInstance()->getTextOfRestart());
    tapRow(StringMgr::getInstance()->getTextOfRestartLevel());
    waitForClassicGame();
    EXPECT_EQ(&board(), &ring);
    EXPECT_EQ(ring.getSelectedCell(), NoCell);
    EXPECT_EQ(ring.hubNumber()->getText(), "");
    EXPECT_TRUE(isPlain());
    EXPECT_EQ(board().getSudokuItem(open)->getNumber(), 0);
}

} // namespace
} // namespace tilvaro
