/*
 * Holds one fixed 9x9 puzzle with 21 givens as a compile-time constant, row by row, where 0 marks
 * an empty cell.
 */
#pragma once

#include "Core/Grid/Grid.h"

namespace tilvaro {

inline constexpr Grid HardestPuzzle{{
    {0, 0, 0, 0, 0, 0, 0, 0, 8},
    {9, 0, 0, 0, 0, 5, 7, 0, 0},
    {0, 8, 1, 0, 0, 0, 0, 3, 0},
    {0, 5, 0, 1, 0, 0, 0, 6, 0},
    {0, 0, 0, 0, 4, 0, 9, 0, 0},
    {0, 0, 0, 0, 5, 7, 0, 0, 0},
    {4, 0, 0, 0, 7, 0, 2, 0, 0},
    {0, 1, 6, 3, 0, 0, 0, 0, 0},
    {0, 0, 8, 0, 0, 0, 0, 0, 0},
}};

} // namespace tilvaro
