#pragma once

#include "Core/SudokuSkillType.h"

#include <array>

namespace tilvaro {

/// How many steps of each technique a solve took. Singles are not counted.
struct _solve_solution_data_ {
    std::array<int, 100> steps{};

    constexpr int& operator[](SudokuSkillType skill) { return steps[static_cast<int>(skill)]; }
    constexpr int operator[](SudokuSkillType skill) const { return steps[static_cast<int>(skill)]; }
    friend constexpr bool operator==(const _solve_solution_data_&, const _solve_solution_data_&) = default;
};

/// Counts one step, if there is a record to count it in.
constexpr void countStep(_solve_solution_data_* stats, SudokuSkillType skill) {
    if (stats != nullptr)
        ++(*stats)[skill];
}

} // namespace tilvaro
