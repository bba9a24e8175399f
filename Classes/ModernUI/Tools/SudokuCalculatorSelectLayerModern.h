#pragma once

#include "Core/Names.h"
#include "ModernUI/Pages/TitledPage.h"

namespace tilvaro {

/// The variants that the calculator solves, as cards.
class SudokuCalculatorSelectLayerModern : public TitledPage {
public:
    static SudokuCalculatorSelectLayerModern* createLayer(engine::Size size) {
        return engine::make<SudokuCalculatorSelectLayerModern>(size);
    }
    explicit SudokuCalculatorSelectLayerModern(engine::Size size);

    /// Opens the calculator for that variant.
    void startSudoku(SudokuType type);
};

} // namespace tilvaro
