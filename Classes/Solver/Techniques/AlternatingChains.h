#pragma once

#include "Solver/Techniques/ChainQueue.h"

namespace tilvaro {

/// Alternating inference chains: strong and weak links in turn, between the cells of a unit and the digits of a cell.
class AlternatingChains {
public:
    static bool aic(CandidateModel& model, _solve_solution_data_* stats, _aic_data_* record);

    /// Breadth first from `start`, assumed false, to the first chain, loop or contradiction that removes something.
    static bool findAic2(CandidateModel& model, Candidate start, _solve_solution_data_* stats, _aic_data_* record);

    /// The same without loops.
    static bool findAic(CandidateModel& model, Candidate start, _solve_solution_data_* stats, _aic_data_* record);

    /// Concludes a chain whose node `end` is a false peer of the start with the same digit, and names it by its shape.
    static bool delNodeInAic(CandidateModel& model, const ChainQueue& queue, int end, _solve_solution_data_* stats,
                             _aic_data_* record);

    /// Concludes a loop: `node` links back to `meeting`, which one of its ancestors took as false.
    static bool getLoopAic(CandidateModel& model, const ChainQueue& queue, int node, Candidate meeting,
                           _solve_solution_data_* stats, _aic_data_* record);

    /// Concludes a contradiction: `node` makes `meeting` true, which one of its ancestors took as false.
    static bool getShortestAic(CandidateModel& model, const ChainQueue& queue, int node, Candidate meeting,
                               _solve_solution_data_* stats, _aic_data_* record);

    /// What a link means that leads from a node to another cell.
    enum class Meeting {
        None,          ///< the chain has not been there
        Blocked,       ///< it has, and nothing follows
        Contradiction, ///< the link makes true what the chain took as false
        Loop,          ///< the link closes the chain
    };

    static Meeting isNodeInAic2(const ChainQueue& queue, int node, Candidate target);

    /// The same without loops.
    static Meeting isNodeInAic(const ChainQueue& queue, int node, Candidate target);
};

} // namespace tilvaro
