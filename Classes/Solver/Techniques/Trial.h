#pragma once

#include "Solver/Techniques/Technique.h"

#include <span>

namespace tilvaro {

/// The last resort: trying out each candidate of a cell and following the singles.
class Trial {
public:
    struct Elimination {
        Candidate candidate;
        int triedCount = 0; ///< how many candidates the tried cell has
    };

    /// The first candidate that leads to a contradiction, or that goes whichever digit some cell takes.
    static std::optional<Elimination> find2Candidates(const CandidateModel& model);
    static std::optional<Elimination> find2Candidates(const CandidateGrid& candidates) {
        return find2Candidates(CandidateModel(candidates));
    }

    /// The first candidate that none of the branches has kept or placed.
    static std::optional<Candidate> compareCandidates(const CandidateModel& model,
                                                      std::span<const CandidateModel> branches);

    /// Places a digit and the singles that follow from it. False when a cell loses its last candidate.
    static bool setSudokuNumber(CandidateGrid& candidates, Cell cell, int digit);

    /// Applies and counts what `find2Candidates` finds.
    static bool trial(CandidateModel& model, _solve_solution_data_* stats);
};

} // namespace tilvaro
