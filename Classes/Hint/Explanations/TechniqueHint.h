#pragma once

#include "Hint/IHint.h"

namespace tilvaro {

/// A hint that explains one kind of record.
template <class Record>
class TechniqueHint : public IHint {
protected:
    /// Adds the steps, changing `state` as it goes. It starts as a plain picture of the board.
    virtual void explain(const Record& record, HintStepData& state) = 0;

private:
    bool parseHintData() final {
        const auto* record = std::get_if<Record>(&getHintData());
        if (record == nullptr || getSudokuDataPtr() == nullptr)
            return false;
        HintStepData state;
        parseSudokuData(state.getItemStateDataPtr());
        explain(*record, state);
        return true;
    }
};

} // namespace tilvaro
