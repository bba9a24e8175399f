/*
 * Answers what the screens ask about a type from one constant table, and lists the calculator's
 * menu. traitsOf finds the type's row and adds the digit count, which it works out from the
 * board's layout instead of storing it. A type without a row has no traits, and isOfferedInLook
 * then refuses it in every look.
 */
#include "Rules/VariantTraits.h"

#include "Rules/BoardLayout.h"

#include <algorithm>
#include <array>

namespace tilvaro {

namespace {

using enum SudokuType;

// The table fills these fields by position. The two flags are neighbours of the same type, so
// swapping them in a row or here would still compile and silently change what is offered.
struct Row {
    SudokuType type;
    CellKind cells;
    bool playable;
    bool calculator;
};

// Every type that a board can show. The three-grid layouts have no puzzles, so the calculator alone serves them.
constexpr auto Rows = std::to_array<Row>({
    {Standard, CellKind::Plain, true, true},
    {X, CellKind::Plain, true, true},
    {Window, CellKind::Plain, true, true},
    {Percent, CellKind::Plain, true, true},
    {Pyramid, CellKind::Plain, true, true},
    {XBend, CellKind::Plain, true, true},
    {Multi2, CellKind::Plain, true, true},
    {Killer, CellKind::Plain, true, false},
    {Jigsaw, CellKind::Plain, true, false},
    {LED, CellKind::LED, true, true},
    {Hardest, CellKind::Plain, true, true},
    {Sudoku17, CellKind::Plain, true, true},
    {Ring, CellKind::Ring, true, true},
    {Odd, CellKind::Plain, true, true},
    {Even, CellKind::Plain, true, true},
    {OddEven, CellKind::Plain, true, true},
    {Inequality, CellKind::Plain, true, true},
    {Consecutive, CellKind::Plain, true, false},
    {WindMill, CellKind::Plain, true, false},
    {Multi3, CellKind::Plain, true, true},
    {Multi4, CellKind::Plain, true, true},
    {Multi5, CellKind::Plain, true, true},
    {Multi2Layout1, CellKind::Plain, true, true},
    {Multi2Layout2, CellKind::Plain, true, true},
    {Multi2Layout3, CellKind::Plain, true, true},
    {Multi2Layout4, CellKind::Plain, true, true},
    {Multi3Layout1, CellKind::Plain, false, true},
    {Multi3Layout2, CellKind::Plain, false, true},
    {Multi3Layout3, CellKind::Plain, false, true},
    {Multi3Layout4, CellKind::Plain, false, true},
    {AntiKnight, CellKind::Plain, true, true},
    {NonConsecutive, CellKind::Plain, true, false},
    {Sudoku8, CellKind::Plain, true, false},
    {CollectionEasy, CellKind::Plain, true, false},
    {CollectionLockCandidates, CellKind::Plain, true, false},
    {CollectionFourEmpty, CellKind::Plain, false, false},
    {Training, CellKind::Plain, true, false},
});

// The single grids whose rules a player can type in at a glance.
constexpr std::array CalculatorMenu{Standard, Ring, AntiKnight, X, Window, Percent, Pyramid, XBend};

} // namespace

// The span views a constant with static lifetime, so it may be kept. Nothing checks the menu
// against the table: a type added there needs its calculator flag set in its row. The reverse does
// not hold, as LED has the flag but no place in the menu.
std::span<const SudokuType> calculatorMenu() {
    return CalculatorMenu;
}

std::optional<VariantTraits> traitsOf(SudokuType type) {
    // A linear search that stops at the first match, so the order of rows is free but a second row
    // for a type would have no effect.
    const auto* row = std::ranges::find(Rows, type, &Row::type);
    if (row == Rows.end())
        return std::nullopt;
    // Each digit fills each grid once, and a cell that grids share counts once.
    const int digitCount = type == Sudoku8 ? 0 : static_cast<int>(BoardLayout::of(type).cells().size()) / GridSize;
    // A single grid of 81 cells gives 81 / 9 = 9 of each digit.
    return VariantTraits{row->cells, row->playable, row->calculator, digitCount};
}

} // namespace tilvaro
