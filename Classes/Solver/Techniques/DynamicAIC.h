#pragma once

#include "Solver/Techniques/ChainHelper.h"

namespace tilvaro {

/// A cell takes a candidate or it does not. If not, the chains from there may lock another of its digits into the rest
/// of a unit; then that digit is out of the cell either way.
class DynamicAIC {
public:
    /// Removes the first such digit. The step is neither counted nor recorded.
    static bool daic(CandidateModel& model, ChainHelper& helper);

    /// Whether the unit's other holders of the digit are as many as their candidates, so that one of them takes it.
    static bool numberSetInRow(const CandidateModel& model, Candidate candidate);
    static bool numberSetInCol(const CandidateModel& model, Candidate candidate);
    static bool numberSetInBox(const CandidateModel& model, Candidate candidate);

    /// Whether the row's other holders outside `box` all lie in one box, which holds the digit only in that row.
    static bool pointingInRow(const CandidateModel& model, Candidate candidate, int box);
};

} // namespace tilvaro
