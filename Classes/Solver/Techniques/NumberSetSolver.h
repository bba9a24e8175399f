#pragma once

#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// Naked subsets (n cells of a unit hold only n digits) and hidden ones (n digits fit only n cells).
class NumberSetSolver {
public:
    /// Looks for subsets of `size` 2, 3 or 4, of the kinds asked for.
    static bool numberSet(CandidateModel& model, int size, bool naked, bool hidden, _solve_solution_data_* stats,
                          _number_set_data_* record);
};

} // namespace tilvaro
