/*
 * Creates steps by type, and stores a step's picture before its parseHintStepData hook runs, since
 * the hook takes no argument.
 */
#include "Hint/IHintStep.h"

namespace tilvaro {

std::unique_ptr<IHintStep> IHintStep::createHintStep(HINT_STEP_TYPE type) {
    return type == HINT_STEP_TYPE::State ? std::make_unique<StateHintStep>() : nullptr;
}

bool IHintStep::setHintStepData(const HintStepData& state) {
    _state = state;
    return parseHintStepData();
}

} // namespace tilvaro
