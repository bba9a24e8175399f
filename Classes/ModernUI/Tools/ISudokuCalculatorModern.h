#pragma once

#include "ModernUI/Tools/ModernToolScreen.h"
#include "SudokuUI/Tools/ISudokuCalculator.h"

namespace tilvaro {

/// The calculator of the modern and paper looks. Its keys count the missing digits, and its info bar has no buttons.
class ISudokuCalculatorModern : public ModernToolScreen<ISudokuCalculator> {
public:
    static ISudokuCalculatorModern* create() { return engine::create<ISudokuCalculatorModern>(); }
    ISudokuCalculatorModern() { _bShowNumberCount = true; }

protected:
    void onCreateSudokuLayerCompleted() override;
};

} // namespace tilvaro
