#pragma once

#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "SudokuUI/SudokuLED/LEDBoard.h"

namespace tilvaro {

/// The LED board has nothing of its own to draw: its cells show the segments.
class SudokuLayerLEDModern : public LEDBoard<ISudokuLayerModern> {};

} // namespace tilvaro
