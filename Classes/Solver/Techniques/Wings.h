#pragma once

#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// XY-, XYZ-, WXYZ- and VWXYZ-wings: whichever digit a pivot takes, it or a bivalue peer ends up with the same digit.
class Wings {
public:
    /// No hint explains a VWXYZ-wing, so a search with a record passes over pivots of five candidates.
    static bool wing(CandidateModel& model, _solve_solution_data_* stats, _wing_data_* record);
};

} // namespace tilvaro
