#pragma once

#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// Chains of one digit whose links are strong and weak in turn.
class XChains {
public:
    static bool xchain(CandidateModel& model, _solve_solution_data_* stats, _xchain_data_* record);

    /// Breadth first from `start`, assumed false. A peer of the start that turns out false too is false either way.
    /// The recorded chain stops short of that peer, which is the first elimination.
    static bool findXChain(CandidateModel& model, Candidate start, _solve_solution_data_* stats, _xchain_data_* record);

    /// Depth first, through at most `maxLength` cells (0 for any number), to a cell that turns out true: the cells that
    /// see both ends lose the digit. This form records the chain from its start onwards.
    static bool findXChain(CandidateModel& model, Candidate start, int maxLength, _solve_solution_data_* stats,
                           _xchain_data_* record);
};

} // namespace tilvaro
