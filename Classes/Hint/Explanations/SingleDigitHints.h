#pragma once

#include "Hint/Explanations/TechniqueHint.h"
#include "Hint/Targets.h"

namespace tilvaro {

/// Two strong links of one digit, joined at one end each: one of the free ends is true.
class LinkedPairsHint : public TechniqueHint<PatternData> {
protected:
    /// The steps after the technique's name. They say nothing: each adds a blank line, that of the targets being
    /// `targetLine`.
    void explainPairs(const PatternData& pattern, const Targets& targets, const std::string& targetLine,
                      HintStepData& state);
};

class SkyscraperHint : public LinkedPairsHint {
    void explain(const PatternData& pattern, HintStepData& state) override;
};

class KiteHint : public LinkedPairsHint {
    void explain(const PatternData& pattern, HintStepData& state) override;
};

/// Follows the digit from the far end of a strong link, through its other end and a box, to the cell that loses it.
class EmptyRectangleHint : public TechniqueHint<_empty_rectangle_data_> {
    void explain(const _empty_rectangle_data_& rectangle, HintStepData& state) override;
};

} // namespace tilvaro
