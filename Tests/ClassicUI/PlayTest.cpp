// Every classic variant played on the classic game screen by taps, from a fresh puzzle to its end.

#include "ClassicUI/SudokuUI/SudokuRing/SudokuRingLayer.h"
#include "Core/Settings/SettingMgr.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "Tests/ClassicUI/ClassicBoard.h"

namespace tilvaro {
namespace {

using namespace engine;

template <class Range, class Value>
bool contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

class ClassicPlay : public testing::TestWithParam<SudokuType>, public test::ClassicBoardTest {
protected:
    void tapCell(Cell cell) { tap(board->getSudokuItem(cell)); }

    void enter(Cell cell, int code) {
        if (board->getSelectedCell() != cell)
            tapCell(cell);
        tapKey(code);
    }

    /// Whether the variant has a rule of its own beyond rows, columns and boxes in each grid.
    static bool hasOwnRule(SudokuType type) {
        using enum SudokuType;
        return !contains(std::array{Standard, Ring, LED, Multi2, WindMill}, type);
    }

    /// Whether the digit is already in the cell's row or column, or in its box where the board has boxes.
    bool clashesPlainly(Cell cell, int digit) const {
        const std::vector<Region>& units = board->layout().units();
        const std::size_t plainUnits = GetParam() == SudokuType::Jigsaw ? 2 * GridSize : units.size();
        for (std::size_t unit = 0; unit < plainUnits; ++unit)
            if (contains(units[unit], cell))
                for (const Cell other : units[unit])
                    if (other != cell && board->getSudokuItem(other)->getCellState().digit() == digit)
                        return true;
        return false;
    }

    /// A digit that shows as an error there, and that only the variant's own rule forbids if it has one. A cell that
    /// grids share comes first.
    std::optional<std::pair<Cell, int>> ruleBreakingDigit() const {
        Region cells = openCells();
        std::ranges::stable_partition(cells,
                                      [this](Cell cell) { return board->layout().addressesOf(cell).size() > 1; });
        for (const Cell cell : cells)
            for (int digit = 1; digit <= GridSize; ++digit) {
                if (digit == board->getAnswer(cell) || (hasOwnRule(GetParam()) && clashesPlainly(cell, digit)))
                    continue;
                std::vector<CellState> states = board->getCellStates();
                states[board->layout().indexOf(cell)] = CellState::number(digit);
                const RuleErrors errors = board->rules().check(states, cell);
                if (contains(errors.cells, cell) || !errors.cages.empty())
                    return std::pair{cell, digit};
            }
        return std::nullopt;
    }
};

TEST_P(ClassicPlay, TakesANoteAndAWrongDigitUndoesItAndEndsWithTheAnswer) {
    SettingMgr::getInstance()->setKeyboardType(KeyboardType::Double);
    playGame(GetParam());
    int completions = 0;
    game->setCompletedCallback([&completions](Node*) { ++completions; }, {}, {}, {});

    const Cell noted = openCells().front();
    enter(noted, KeyCode::Note + 4);
    EXPECT_EQ(board->getSudokuItem(noted)->getCellState(), CellState::notes({4}));

    // The two kinds of marks differ in parity only once the player has filled one.
    if (GetParam() == SudokuType::OddEven)
        for (const Cell open : openCells())
            if (board->rules().isOddItem(open)) {
                enter(open, KeyCode::Number + board->getAnswer(open));
                break;
            }
    const std::optional broken = ruleBreakingDigit();
    ASSERT_TRUE(broken);
    const auto [cell, digit] = *broken;
    const CellState before = board->getSudokuItem(cell)->getCellState();
    enter(cell, KeyCode::Number + digit);
    EXPECT_TRUE(board->isInputError());
    if (GetParam() != SudokuType::Killer) {
        EXPECT_EQ(board->getSudokuItem(cell)->getSudokuItemState(), SudokuItemState::Error);
    }
    game->onUndo();
    EXPECT_EQ(board->getSudokuItem(cell)->getCellState(), before);

    for (const Cell open : openCells()) {
        if (board->getSudokuItem(open)->getCellState().digit() != board->getAnswer(open))
            enter(open, KeyCode::Number + board->getAnswer(open));
        ASSERT_EQ(board->getSudokuItem(open)->getSudokuItemState(), SudokuItemState::Normal);
    }
    EXPECT_EQ(completions, 1);
    // The end of the game leaves nothing selected, on the ring's hub neither.
    EXPECT_EQ(board->getSelectedCell(), NoCell);
    if (const auto* ring = dynamic_cast<const SudokuRingLayer*>(board)) {
        EXPECT_EQ(ring->hubNumber()->getText(), "");
        EXPECT_TRUE(std::ranges::all_of(ring->shades(), [](int shade) { return shade == SudokuRingLayer::Plain; }));
    }
}

INSTANTIATE_TEST_SUITE_P(, ClassicPlay, testing::ValuesIn(test::classicVariants()), test::nameOfVariant);

} // namespace
} // namespace tilvaro
