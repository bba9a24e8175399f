#pragma once

#include "Solver/FlagCube.h"
#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// Locked candidates: a digit that one unit confines to its crossing with another leaves the rest of that other.
/// Pointing goes from a box to a line, claiming from a line to a box.
class Intersections {
public:
    /// Applies the first pattern that removes something.
    static bool pointing(CandidateModel& model);

    /// Applies every pattern, rows first, and returns how many removed something.
    static int claiming(CandidateModel& model);

    /// Apply the first pattern that removes something, and report it.
    static std::optional<LockedCandidates> removeCandidatesByPointing(CandidateGrid& candidates);
    static std::optional<LockedCandidates> removeCandidatesByClaiming(CandidateGrid& candidates);

    /// Apply every pattern that one pass meets.
    static bool removeCandidatesByPointing(FlagCube& cube);
    static bool removeCandidatesByClaiming(FlagCube& cube);
};

} // namespace tilvaro
