#pragma once

#include "Core/Names.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

/// The variants that the calculator solves, as cards.
class SudokuCalculatorSelectLayerModern : public ILayer {
public:
    static SudokuCalculatorSelectLayerModern* createLayer(engine::Size size) {
        return engine::make<SudokuCalculatorSelectLayerModern>(size);
    }
    explicit SudokuCalculatorSelectLayerModern(engine::Size size);

    /// Opens the calculator for that variant.
    void startSudoku(SudokuType type);

    std::string getTitle() const override;
    TOP_RIGHT_BUTTON_TYPE getTopRightButtonType() const override { return TOP_RIGHT_BUTTON_TYPE::Share; }
    int getLayerOpacity() const override { return FaintBackground; }
};

} // namespace tilvaro
