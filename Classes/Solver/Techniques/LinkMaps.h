#pragma once

#include "Solver/FlagCube.h"
#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// Maps of what follows for one digit when a candidate is taken as true or as false.
class LinkMaps {
public:
    enum class Mark { None, Off, On };

    /// Marks the candidate's cell, unless it has a mark, and follows the links from there: to the other end of a
    /// conjugate pair with the opposite mark, and from a cell that is on to all that it sees.
    static void searchCandidatesMap(const CandidateModel& model, Candidate candidate, Mark mark, GridOf<Mark>& map);

    /// Draws both maps from every conjugate pair. No rule reads them, so it removes nothing and returns false.
    static bool removeCandidatesByLink(const FlagCube& cube);
};

} // namespace tilvaro
