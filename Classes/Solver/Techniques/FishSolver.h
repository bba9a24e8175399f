#pragma once

#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// Fish: n base lines whose candidates of a digit lie in n cover lines take the digit from the rest of those.
class FishSolver {
public:
    /// Basic, finned and franken fish: the smallest first, then by digit, by base lines, and rows before columns.
    static bool fish(CandidateModel& model, _solve_solution_data_* stats, _fish_data_* record);

    // One kind of fish on given base lines, each of which must hold the digit.

    static bool removeCandidatesByFishInRow(CandidateModel& model, int digit, PositionSet base,
                                            _solve_solution_data_* stats, _fish_data_* record);
    static bool removeCandidatesByFishInCol(CandidateModel& model, int digit, PositionSet base,
                                            _solve_solution_data_* stats, _fish_data_* record);
    static bool removeCandidatesByExoFinnedFishInRow(CandidateModel& model, int digit, PositionSet base,
                                                     _solve_solution_data_* stats, _fish_data_* record);
    static bool removeCandidatesByExoFinnedFishInCol(CandidateModel& model, int digit, PositionSet base,
                                                     _solve_solution_data_* stats, _fish_data_* record);
    static bool removeCandidatesByFrankenFishInRow(CandidateModel& model, int digit, PositionSet base,
                                                   _solve_solution_data_* stats, _fish_data_* record);
    static bool removeCandidatesByFrankenFishInCol(CandidateModel& model, int digit, PositionSet base,
                                                   _solve_solution_data_* stats, _fish_data_* record);

    static void removeCandidates(CandidateModel& model, Cell cell, int digit) { model.remove(cell, digit); }
};

/// The solver's fish operations.
class Fishes {
public:
    /// Basic fish only.
    static bool fish(CandidateModel& model, _solve_solution_data_* stats);

    /// Every kind of fish, as `FishSolver::fish`.
    static bool exoFinnedFish(CandidateModel& model, _solve_solution_data_* stats, _fish_data_* record) {
        return FishSolver::fish(model, stats, record);
    }

    /// The first basic fish that would remove something: its base lines, `digit`, `size`, `isComplete` and `area`.
    /// Removes nothing.
    static std::optional<_fish_data_> removeCandidatesByFish(const CandidateModel& model);
    static std::optional<_fish_data_> removeCandidatesByFish(const CandidateGrid& candidates) {
        return removeCandidatesByFish(CandidateModel(candidates));
    }
};

} // namespace tilvaro
