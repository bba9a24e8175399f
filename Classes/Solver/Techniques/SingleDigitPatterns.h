#pragma once

#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// Short patterns of one digit, built on lines in which it has two positions.
class SingleDigitPatterns {
public:
    /// Two parallel conjugate lines with one end level: one of the other two ends is true. Applies every pattern.
    static bool skyscraper(CandidateModel& model, _solve_solution_data_* stats);

    /// A conjugate row and column with one end each in the same box: one of the far ends is true. Applies every
    /// pattern.
    static bool kite(CandidateModel& model, _solve_solution_data_* stats);

    /// The first pattern that would remove something. These two remove nothing.
    static std::optional<PatternData> removeCandidatesBySkyscraper(const CandidateGrid& candidates);
    static std::optional<PatternData> removeCandidatesByKite(const CandidateGrid& candidates);

    /// A conjugate pair, and a box whose candidates lie on one row and one column.
    static bool emptyRectangle(CandidateModel& model, _solve_solution_data_* stats, _empty_rectangle_data_* record);

    /// Applies the first empty rectangle and returns the candidate that it removed.
    static std::optional<Candidate> removeCandidatesByEmptyRectangle(CandidateGrid& candidates);
};

} // namespace tilvaro
