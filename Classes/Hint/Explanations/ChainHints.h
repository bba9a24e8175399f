#pragma once

#include "Hint/Explanations/TechniqueHint.h"

namespace tilvaro {

/// Grows a chain by one node a step, from a note taken as false, and ends with what it decides.
template <class Record>
class ChainHint : public TechniqueHint<Record> {
    void explain(const Record& chain, HintStepData& state) override;
};

extern template class ChainHint<_xchain_data_>;
extern template class ChainHint<_aic_data_>;

using XChainHint = ChainHint<_xchain_data_>;
using AicHint = ChainHint<_aic_data_>;

} // namespace tilvaro
