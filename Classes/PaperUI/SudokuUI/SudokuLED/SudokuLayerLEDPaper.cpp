/*
 * Supplies the cells of the paper LED board, the same kind for every place.
 */
#include "PaperUI/SudokuUI/SudokuLED/SudokuLayerLEDPaper.h"

#include "PaperUI/SudokuUI/SudokuLED/SudokuItemLEDPaper.h"

namespace tilvaro {

PaperCellBase* SudokuLayerLEDPaper::makeItem(Cell /*cell*/) {
    return engine::make<SudokuItemLEDPaper>();
}

} // namespace tilvaro
