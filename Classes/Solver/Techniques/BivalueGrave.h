#pragma once

#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// A grid in which every empty cell has two candidates and every candidate is twice in each unit has no single
/// answer. When a few surplus candidates are all that keeps a grid from that grave, one of them is true.
class BivalueGrave {
public:
    static bool bivalueUniversalGrave(CandidateModel& model, _solve_solution_data_* stats,
                                      _rectangle_bug_data_* record);

    /// Whether every digit has two positions or none in every unit.
    static bool isBUGStructure(const CandidateModel& model);
};

} // namespace tilvaro
