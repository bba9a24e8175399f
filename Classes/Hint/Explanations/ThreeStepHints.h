/*
 * Declares one explanation in three steps for several kinds of record, with an alias for each,
 * while the bodies stay out of the header.
 */
#pragma once

#include "Hint/Explanations/TechniqueHint.h"

namespace tilvaro {

/// Names the technique, highlights the cells of its pattern, and strikes the notes that the record lists.
template <class Record>
class ThreeStepHint : public TechniqueHint<Record> {
    void explain(const Record& record, HintStepData& state) override;

    void addStep1(const Record& record, HintStepData& state);
    void addStep2(const Record& record, HintStepData& state);
    void addStep3(const Record& record, HintStepData& state);
};

// Tells including files not to instantiate these themselves, as they cannot see the bodies. Each
// line relies on an explicit instantiation in the source file; without it the program would not
// link.
extern template class ThreeStepHint<_unique_rectangle_data_>;
extern template class ThreeStepHint<_unique_loop_data_>;
extern template class ThreeStepHint<_rectangle_bug_data_>;
extern template class ThreeStepHint<_wing_data_>;
extern template class ThreeStepHint<_alp_data_>;

using UniqueRectangleHint = ThreeStepHint<_unique_rectangle_data_>;
using UniqueLoopHint = ThreeStepHint<_unique_loop_data_>;
using BugHint = ThreeStepHint<_rectangle_bug_data_>;
using WingHint = ThreeStepHint<_wing_data_>;
using ALPHint = ThreeStepHint<_alp_data_>;

} // namespace tilvaro
