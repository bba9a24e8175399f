/*
 * Sizes the screen to its parent, stacks the board under the info bar and switches the aids on.
 * The screen must already have a parent by then.
 */
#include "ModernUI/Tools/WorkbenchScreen.h"

#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/ISudokuLayer.h"

namespace tilvaro {

using namespace engine;

namespace {
constexpr float TopMargin = 8;
}

void WorkbenchScreen::onCreateSudokuLayerCompleted() {
    const Size size = getParent()->getContentSize();
    setContentSize(size);
    _contentLayer->setContentSize(size);
    _contentLayer->setPosition(size.center());
    _gameInfoLayer->setPositionY(size.height - TopMargin - _gameInfoLayer->getContentSize().height);
    // Depends on the bar's position set just above: at height 1000, a bar of 100 stands at 892 and
    // a board of 700 at 192.
    _sudokuLayer->setPositionY(_gameInfoLayer->getPosition().y - _sudokuLayer->getContentSize().height);

    _sudokuLayer->highlightArea(true);
    _sudokuLayer->highlightNotes(true);
    _sudokuLayer->highlightSameNumbers(true);
    _sudokuLayer->autoRemoveCandidates(true);
    wireGameInfo();
}

} // namespace tilvaro
