#pragma once

#include "Hint/Explanations/TechniqueHint.h"
#include "Hint/Targets.h"

namespace tilvaro {

/// Shows the base of a fish, then marks the notes that it rules out. No step hides them.
class FishHintBase : public TechniqueHint<_fish_data_> {
protected:
    /// The steps after the technique's name. `extraBase` is the cells that belong to the base besides its lines.
    void explainFish(const _fish_data_& fish, const Targets& targets, HintStepData& state, CellSet extraBase = {});
};

class FishHint : public FishHintBase {
    void explain(const _fish_data_& fish, HintStepData& state) override;
};

class ExoFinnedFishHint : public FishHintBase {
    void explain(const _fish_data_& fish, HintStepData& state) override;
};

/// A fish with a box in its base.
class FrankenFishHint : public FishHintBase {
    void explain(const _fish_data_& fish, HintStepData& state) override;
};

} // namespace tilvaro
