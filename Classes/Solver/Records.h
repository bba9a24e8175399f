#pragma once

#include "Core/Grid/Unit.h"
#include "Core/SudokuSkillType.h"
#include "Solver/HintType.h"

#include <array>
#include <cstdint>

// What the techniques found. A hint keeps a record byte for byte, so the layouts are fixed. A finder wants a fresh
// record and writes it only when it succeeds. A list that is full takes no more entries; the removals happen anyway.

namespace tilvaro {

template <std::size_t Capacity>
using Ints = std::array<std::int32_t, Capacity>;

/// One digit in one cell.
struct Candidate {
    Cell cell;
    int digit = 0;

    friend constexpr bool operator==(Candidate, Candidate) = default;
};

/// A digit locked to where a line crosses a box. Exactly one of `column` and `row` is -1.
struct LockedCandidates {
    int column = -1;
    int row = -1;
    int box = 0;
    int digit = 0;

    constexpr Unit line() const { return column >= 0 ? Unit::column(column) : Unit::row(row); }
    friend constexpr bool operator==(LockedCandidates, LockedCandidates) = default;
};

/// A naked or hidden subset of `cellCount` cells and as many digits.
struct _number_set_data_ {
    Ints<9> cellX{};
    Ints<9> cellY{};
    Ints<9> digits{};
    bool isHidden = false;
    std::int32_t cellCount = 0;
    SUDOKU_AREA area = SUDOKU_AREA::None;
};

struct _fish_data_ {
    HINT_TYPE type{};
    SudokuSkillType skill{}; ///< left alone by a finned fish of more than four lines, which has no name
    Ints<9> baseRows{};      ///< 1 for each base row
    Ints<9> baseCols{};      ///< 1 for each base column
    std::int32_t box = -1;   ///< the fin box, or the base box of a franken fish
    std::int32_t digit = 0;
    std::int32_t size = 0;
    bool isComplete = false;
    SUDOKU_AREA area = SUDOKU_AREA::None; ///< what the base lines are
    Ints<9> elimX{};
    Ints<9> elimY{};
    std::int32_t elimCount = 0;
};

/// A skyscraper (tip, base, base, tip) or a kite (the two cells in the shared box, then the two far ends).
struct PatternData {
    Ints<4> cellX{};
    Ints<4> cellY{};
    std::int32_t digit = 0;
};

/// The cells are the far end of the conjugate pair, its pivot end, and the cell that loses the digit.
struct _empty_rectangle_data_ {
    Ints<3> cellX{};
    Ints<3> cellY{};
    std::int32_t box = 0;
    std::int32_t digit = 0;
};

/// Every listed cell loses every listed digit. The corners are (x1, y1), (x1, y2), (x2, y1), (x2, y2).
struct _unique_rectangle_data_ {
    HINT_TYPE type{};
    Ints<4> cornerX{};
    Ints<4> cornerY{};
    Ints<18> elimX{};
    Ints<18> elimY{};
    std::int32_t elimCount = 0;
    Ints<9> digits{};
    std::int32_t digitCount = 0;
};

/// Listed cell i loses listed digit i, so there are nine at most.
struct _unique_loop_data_ {
    HINT_TYPE type{};
    Ints<81> loopX{};
    Ints<81> loopY{};
    std::int32_t loopLength = 0;
    Ints<18> elimX{};
    Ints<18> elimY{};
    std::int32_t elimCount = 0;
    Ints<9> digits{};
    std::int32_t digitCount = 0;
};

/// The cells of a pattern, and the cells that lose every listed digit to it.
struct CellPatternData {
    HINT_TYPE type{};
    Ints<9> cellX{};
    Ints<9> cellY{};
    std::int32_t cellCount = 0;
    Ints<9> elimX{};
    Ints<9> elimY{};
    std::int32_t elimCount = 0;
    Ints<9> digits{};
    std::int32_t digitCount = 0;
};

/// The pattern is the cells that have more than two candidates.
struct _rectangle_bug_data_ : CellPatternData {};

/// The pattern is the pivot, then the pincers.
struct _wing_data_ : CellPatternData {};

/// Every cell of `elimX`, `elimY` loses every listed digit.
struct _alp_data_ {
    Ints<9> cellX{};
    Ints<9> cellY{};
    std::int32_t cellCount = 0;
    Ints<9> elimX{};
    Ints<9> elimY{};
    std::int32_t elimCount = 0;
    Ints<9> digits{};
    std::int32_t digitCount = 0;
};

/// The chain runs from its last cell back to its start.
struct _xchain_data_ {
    SudokuSkillType skill{};
    std::int32_t digit = 0;
    Ints<81> chainX{};
    Ints<81> chainY{};
    std::int32_t chainLength = 0;
    Ints<18> elimX{};
    Ints<18> elimY{};
    std::int32_t elimCount = 0;
};

/// The chain runs from its last node back to its start. A `digit` other than 0 goes into the one listed cell.
struct _aic_data_ {
    SudokuSkillType skill{};
    Ints<81> chainDigit{};
    Ints<81> chainX{};
    Ints<81> chainY{};
    std::int32_t chainLength = 0;
    Ints<18> elimX{};
    Ints<18> elimY{};
    Ints<18> elimDigit{};
    std::int32_t elimCount = 0;
    std::int32_t digit = 0;
};

static_assert(sizeof(_number_set_data_) == 120);
static_assert(sizeof(_fish_data_) == 176);
static_assert(sizeof(PatternData) == 36);
static_assert(sizeof(_empty_rectangle_data_) == 32);
static_assert(sizeof(_unique_rectangle_data_) == 224);
static_assert(sizeof(_unique_loop_data_) == 844);
static_assert(sizeof(_rectangle_bug_data_) == 196);
static_assert(sizeof(_wing_data_) == 196);
static_assert(sizeof(_alp_data_) == 192);
static_assert(sizeof(_xchain_data_) == 808);
static_assert(sizeof(_aic_data_) == 1204);

} // namespace tilvaro
