/*
 * Connects the buttons of the info bar to the game's actions and dialogs. Once the parts of the
 * screen exist, it stacks them and sets one callback for each button. The handlers pass the
 * puzzle's details on to the page kit or the game kit, and where there is no kit they open
 * nothing.
 */
#include "PaperUI/SudokuUI/IXSudokuGame.h"

#include "Core/Texts/HintString.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/PictureSharing.h"

namespace tilvaro {

using namespace engine;

void IXSudokuGame::onCreateSudokuLayerCompleted() {
    // The base goes first. After it the toolbar, the board and the info bar are used without a
    // check, so they must exist by then.
    ISudokuGame::onCreateSudokuLayerCompleted();
    stackPartsUpwards(GapsBelow);
    // The board's page reaches down towards the toolbar, which lies on it.
    _toolbar->setZOrder(_sudokuLayer->getZOrder() + 1);

    // The callbacks hold a bare `this`, so the info bar must not call them once this controller is
    // gone.
    _gameInfoLayer->_restartCallback = [this](Node*) { onRestart(); };
    _gameInfoLayer->_skillInfoCallback = [this](Node*) { onSkillInfo(); };
    _gameInfoLayer->_difficultyCallback = [this](Node*) { onDifficulty(); };
    _gameInfoLayer->_drawingboardCallback = [this](Node*) { onDrawingBoard(); };
    _gameInfoLayer->_shareCallback = [this](Node*) { onShare(); };
}

void IXSudokuGame::onLoadSudokuCompleted() {
    // A training puzzle opens with the description of its skill, along with the click that
    // onSkillInfo plays.
    if (getSudokuGameMode() == SudokuGameMode::Training)
        onSkillInfo();
}

SharedPuzzle IXSudokuGame::getSharedPuzzle() const {
    return {getSudokuType(), getSudokuGameMode(), getSudokuDifficulty(), getLevel()};
}

void IXSudokuGame::onDrawingBoard() {
    playClickSound();
    if (PageKit* pages = pageKit(); pages && _sudokuLayer)
        pages->openScratchPaper(*this, *_sudokuLayer, getSharedPuzzle());
}

void IXSudokuGame::onShare() {
    playClickSound();
    if (PageKit* pages = pageKit(); pages && _sudokuLayer)
        pages->openShare(*_sudokuLayer, getSharedPuzzle());
}

void IXSudokuGame::onRestart() {
    playClickSound();
    confirmRestart();
}

void IXSudokuGame::onSkillInfo() {
    playClickSound();
    if (GameKit* look = kit())
        look->showMessage(HintString::getInstance()->getDescOfSkillTrain(getSkill()));
}

void IXSudokuGame::onDifficulty() {
    // Training shows the skill in place of the difficulty, and the click then comes from
    // onSkillInfo.
    if (getSudokuGameMode() == SudokuGameMode::Training)
        onSkillInfo();
    else if (GameKit* look = kit())
        look->showDifficultyInfo(getSudokuType(), getSudokuGameMode(), getSudokuDifficulty());
}

} // namespace tilvaro
