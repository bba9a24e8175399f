#pragma once

#include "Hint/HintStepData.h"

#include <memory>
#include <string>
#include <vector>

namespace tilvaro {

enum class HINT_STEP_TYPE : int { None = 0, State = 1 };

/// One step of an explanation: a picture of the board, and the lines of text that go under it.
class IHintStep {
public:
    /// Null for a type that has no class.
    static std::unique_ptr<IHintStep> createHintStep(HINT_STEP_TYPE type);

    virtual ~IHintStep() = default;

    HINT_STEP_TYPE getHintStepType() const { return _type; }
    void setHintStepType(HINT_STEP_TYPE type) { _type = type; }

    /// Keeps a copy, and returns what `parseHintStepData` makes of it.
    bool setHintStepData(const HintStepData& state);
    const HintStepData& getHintStepData() const { return _state; }

    void addHintText(std::string text) { _texts.push_back(std::move(text)); }
    const std::vector<std::string>& getHintTextList() const { return _texts; }

protected:
    virtual bool parseHintStepData() { return true; }

private:
    HINT_STEP_TYPE _type = HINT_STEP_TYPE::None;
    HintStepData _state;
    std::vector<std::string> _texts;
};

/// A step that shows its picture as it is.
class StateHintStep : public IHintStep {
public:
    StateHintStep() { setHintStepType(HINT_STEP_TYPE::State); }
};

} // namespace tilvaro
