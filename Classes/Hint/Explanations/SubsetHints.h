#pragma once

#include "Hint/Explanations/TechniqueHint.h"
#include "Hint/Targets.h"

namespace tilvaro {

/// Some cells of a unit and as many digits that belong together.
class NumSetHint : public TechniqueHint<_number_set_data_> {
protected:
    /// What sets the naked and the hidden subset apart.
    struct Argument {
        SudokuSkillType pairSkill;
        std::string reason; ///< with placeholders for the digits and the cells
        std::string conclusion;
        Targets targets;
    };

    void explainSubset(const _number_set_data_& subset, const Argument& argument, HintStepData& state);
};

/// The cells hold only those digits, so the rest of the unit does not.
class NakedNumSetHint : public NumSetHint {
    void explain(const _number_set_data_& subset, HintStepData& state) override;
};

/// The digits fit only those cells, so these hold nothing else.
class HiddenNumSetHint : public NumSetHint {
    void explain(const _number_set_data_& subset, HintStepData& state) override;
};

} // namespace tilvaro
