#pragma once

#include "Core/Names.h"
#include "ModernUI/Tools/ToolPage.h"

namespace tilvaro {

/// The page of the calculator for one variant.
class SudokuCalculatorLayerModern : public ToolPage {
public:
    static SudokuCalculatorLayerModern* createCalculatorLayer(engine::Size size, SudokuType type) {
        return engine::make<SudokuCalculatorLayerModern>(size, type);
    }
    SudokuCalculatorLayerModern(engine::Size size, SudokuType type);

    /// Builds the calculator behind the loading screen, and calls `done` when that has gone. Both are told the page.
    void loadLayerLaszy(engine::NodeCallback done, engine::NodeCallback cancelled);

private:
    SudokuType _type;
};

} // namespace tilvaro
