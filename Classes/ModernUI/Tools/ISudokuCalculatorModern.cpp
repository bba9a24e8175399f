/*
 * Once the base class has finished the board, hides two info bar buttons and connects the bar's
 * callbacks.
 */
#include "ModernUI/Tools/ISudokuCalculatorModern.h"

#include "SudokuUI/Controls/IGameInfoLayer.h"

namespace tilvaro {

void ISudokuCalculatorModern::onCreateSudokuLayerCompleted() {
    ISudokuCalculator::onCreateSudokuLayerCompleted();
    _gameInfoLayer->showShareButton(false);
    _gameInfoLayer->showDrawBoardButton(false);
    wireGameInfo();
}

} // namespace tilvaro
