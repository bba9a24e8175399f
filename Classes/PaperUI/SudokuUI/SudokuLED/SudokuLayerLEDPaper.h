#pragma once

#include "PaperUI/SudokuUI/IXSudokuLayer.h"
#include "SudokuUI/SudokuLED/LEDBoard.h"

namespace tilvaro {

/// The paper board of seven-segment cells.
class SudokuLayerLEDPaper : public LEDBoard<IXSudokuLayer> {
protected:
    PaperCellBase* makeItem(Cell cell) override;
};

} // namespace tilvaro
