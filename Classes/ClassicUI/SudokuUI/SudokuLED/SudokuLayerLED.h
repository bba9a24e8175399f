#pragma once

#include "ClassicUI/SudokuUI/ISudokuLayerClassic.h"
#include "SudokuUI/SudokuLED/LEDBoard.h"

namespace tilvaro {

/// The seven-segment board has nothing of its own to draw: its cells show the segments.
class SudokuLayerLED : public LEDBoard<ISudokuLayerClassic> {
protected:
    ISudokuItem* createCell(Cell cell) override;
};

} // namespace tilvaro
