#pragma once

#include "Hint/Explanations/TechniqueHint.h"

namespace tilvaro {

// The hints that need no technique.

/// Gives away the answer of one cell.
class RandomHint : public TechniqueHint<Candidate> {
    void explain(const Candidate& answer, HintStepData& state) override;
};

/// Points out the digits that are wrong.
class ErrorHint : public TechniqueHint<CellSet> {
    void explain(const CellSet& wrongCells, HintStepData& state) override;
};

/// Notes every candidate.
class AllNotesHint : public TechniqueHint<CandidateGrid> {
    void explain(const CandidateGrid& candidates, HintStepData& state) override;
};

/// Strikes the notes that a placed digit rules out, unit by unit.
class EraseCandidates : public TechniqueHint<Candidate> {
    void explain(const Candidate& placed, HintStepData& state) override;
};

} // namespace tilvaro
