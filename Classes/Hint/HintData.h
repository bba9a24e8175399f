#pragma once

#include "Solver/Records.h"

#include <variant>

namespace tilvaro {

/// What a finder found. Each kind of hint takes one of these: a `Candidate` for a digit to place or one already placed,
/// a `CellSet` for the wrong cells, a `CandidateGrid` for the notes to fill in, or else the record of its technique.
using HintData =
    std::variant<std::monostate, Candidate, CellSet, CandidateGrid, LockedCandidates, _number_set_data_, _fish_data_,
                 PatternData, _empty_rectangle_data_, _unique_rectangle_data_, _unique_loop_data_, _rectangle_bug_data_,
                 _wing_data_, _alp_data_, _xchain_data_, _aic_data_>;

} // namespace tilvaro
