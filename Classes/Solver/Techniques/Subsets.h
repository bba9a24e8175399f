#pragma once

#include "Solver/FlagCube.h"
#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// The solver's subset operations. `NumberSetSolver` has the search itself.
class Subsets {
public:
    /// A naked or hidden subset of `size` 2, 3 or 4.
    static bool numberSet(CandidateModel& model, int size, _solve_solution_data_* stats, _number_set_data_* record);

    /// The smallest subset that would remove something. Removes nothing.
    static std::optional<_number_set_data_> numberSet(const CandidateGrid& candidates);
    static std::optional<_number_set_data_> findNumberSet(const CandidateModel& model, int size);

    // These know only groups of equal sets: n cells with the same n candidates, or n digits with the same n positions.

    /// Apply every group that was there at the start of the call.
    static bool nakedPair(FlagCube& cube);
    static bool hiddenPair(FlagCube& cube);
    static bool hiddenPair(CandidateGrid& candidates);

    /// Applies the first group that removes something, and reports it.
    static std::optional<_number_set_data_> nakedPair(CandidateGrid& candidates);

    /// Finds nothing: triples are the work of `numberSet`.
    static bool triplet(const CandidateGrid& /*candidates*/) { return false; }
};

} // namespace tilvaro
