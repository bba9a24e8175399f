#pragma once

#include "Hint/Explanations/TechniqueHint.h"

namespace tilvaro {

/// A digit that one unit confines to its crossing with another leaves the rest of that other.
class LockedCandidatesHint : public TechniqueHint<LockedCandidates> {
protected:
    /// The steps after the technique's name.
    void explainLock(Unit confining, Unit other, int digit, HintStepData& state);
};

/// From a box to a line.
class PointingHint : public LockedCandidatesHint {
    void explain(const LockedCandidates& locked, HintStepData& state) override;
};

/// From a line to a box.
class ClaimingHint : public LockedCandidatesHint {
    void explain(const LockedCandidates& locked, HintStepData& state) override;
};

} // namespace tilvaro
