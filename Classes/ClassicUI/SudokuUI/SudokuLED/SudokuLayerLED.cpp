/*
 * Supplies the shared seven-segment board with a newly made classic cell per call.
 */
#include "ClassicUI/SudokuUI/SudokuLED/SudokuLayerLED.h"

#include "ClassicUI/SudokuUI/SudokuLED/SudokuItemLED.h"

namespace tilvaro {

ISudokuItem* SudokuLayerLED::createCell(Cell /*cell*/) {
    return SudokuItemLED::create();
}

} // namespace tilvaro
