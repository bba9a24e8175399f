/*
 * Lays out the modern game page and connects the info bar's buttons to the windows of the look.
 * The windows come from the page kit or the game kit, and a button whose kit is absent opens
 * nothing. A training game explains its technique as soon as its puzzle is loaded.
 */
#include "SudokuUI/Game/ISudokuGameModern.h"

#include "Core/Texts/HintString.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/PictureSharing.h"

namespace tilvaro {

using namespace engine;

void ISudokuGameModern::onCreateSudokuLayerCompleted() {
    // The base class goes first, because the stacking, the drawing order and the callbacks below
    // all work on the finished parts.
    ISudokuGame::onCreateSudokuLayerCompleted();
    stackPartsUpwards(_arrangement.gapsBelow);
    // One step above the board's own order is enough to draw the toolbar over it.
    if (_arrangement.toolbarOverBoard)
        _toolbar->setZOrder(_sudokuLayer->getZOrder() + 1);

    _gameInfoLayer->_restartCallback = [this](Node*) { onRestart(); };
    _gameInfoLayer->_skillInfoCallback = [this](Node*) { onSkillInfo(); };
    _gameInfoLayer->_difficultyCallback = [this](Node*) { onDifficulty(); };
    _gameInfoLayer->_drawingboardCallback = [this](Node*) { onDrawingBoard(); };
    _gameInfoLayer->_shareCallback = [this](Node*) { onShare(); };
}

void ISudokuGameModern::onLoadSudokuCompleted() {
    // This is the button's own handler, so the click sound is heard at the start of a training
    // game too.
    if (getSudokuGameMode() == SudokuGameMode::Training)
        onSkillInfo();
}

SharedPuzzle ISudokuGameModern::getSharedPuzzle() const {
    return {getSudokuType(), getSudokuGameMode(), getSudokuDifficulty(), getLevel()};
}

void ISudokuGameModern::onDrawingBoard() {
    playClickSound();
    // Both windows that show the board also need the layer itself, which is passed by reference
    // and so must not be null.
    if (PageKit* pages = pageKit(); pages && _sudokuLayer)
        pages->openScratchPaper(*this, *_sudokuLayer, getSharedPuzzle());
}

void ISudokuGameModern::onShare() {
    playClickSound();
    if (PageKit* pages = pageKit(); pages && _sudokuLayer)
        pages->openShare(*_sudokuLayer, getSharedPuzzle());
}

void ISudokuGameModern::onRestart() {
    playClickSound();
    confirmRestart();
}

void ISudokuGameModern::onSkillInfo() {
    playClickSound();
    if (GameKit* look = kit())
        look->showMessage(HintString::getInstance()->getDescOfSkillTrain(getSkill()));
}

void ISudokuGameModern::onDifficulty() {
    // Where the arrangement leaves trainingOnModeText false, as ModernArrangement does, a training
    // game shows the difficulty window like any other.
    if (_arrangement.trainingOnModeText && getSudokuGameMode() == SudokuGameMode::Training)
        onSkillInfo();
    else if (GameKit* look = kit())
        look->showDifficultyInfo(getSudokuType(), getSudokuGameMode(), getSudokuDifficulty());
}

} // namespace tilvaro
