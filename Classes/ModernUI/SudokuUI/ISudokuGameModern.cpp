/*
 * Connects the buttons of the game's info bar with the pages and sheets they open, and lays out
 * the parts of the game. The handlers are set once the board layer is complete, and each reads the
 * current type, mode, difficulty or skill only when pressed, so they need no update when another
 * level is loaded.
 */
#include "ModernUI/SudokuUI/ISudokuGameModern.h"

#include "Core/Texts/HintString.h"
#include "Engine/Scene/Stage.h"
#include "ModernUI/Drawing/ScratchPaper.h"
#include "ModernUI/Pages/ShareLayerModern.h"
#include "ModernUI/Widgets/MessageBoxInPage.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/Controls/ISudokuKeyboard.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

void ISudokuGameModern::onCreateSudokuLayerCompleted() {
    // The base class goes first; the info layer must exist before its callbacks are set below.
    ISudokuGame::onCreateSudokuLayerCompleted();
    stackPartsUpwards({0.3809F, 0.1904F, 0.1904F, 0.0476F});

    _gameInfoLayer->_restartCallback = [this](Node*) { onRestart(); };
    _gameInfoLayer->_skillInfoCallback = [this](Node*) { onSkillInfo(); };
    _gameInfoLayer->_difficultyCallback = [this](Node*) { onDifficulty(); };
    _gameInfoLayer->_drawingboardCallback = [this](Node*) { onDrawingBoard(); };
    _gameInfoLayer->_shareCallback = [this](Node*) { onShare(); };
}

// GameLayerModern calls this when a new level has slid in, but not on its way through a restore.
// The explanation opens through the button's own handler, click sound included.
void ISudokuGameModern::onLoadSudokuCompleted() {
    if (getSudokuGameMode() == SudokuGameMode::Training)
        onSkillInfo();
}

SharedPuzzle ISudokuGameModern::getSharedPuzzle() const {
    return {getSudokuType(), getSudokuGameMode(), getSudokuDifficulty(), getLevel()};
}

void ISudokuGameModern::onDrawingBoard() {
    playClickSound();
    ScratchPaper::open(*this, *_sudokuLayer, getSharedPuzzle());
}

void ISudokuGameModern::onShare() {
    playClickSound();
    ShareLayerModern::open(*_sudokuLayer, getSharedPuzzle());
}

void ISudokuGameModern::onRestart() {
    playClickSound();
    confirmRestart();
}

void ISudokuGameModern::onSkillInfo() {
    playClickSound();
    // The sheet belongs to the running scene and not to this game, so it can cover the whole page.
    auto* sheet = stage().getRunningScene()->add<MessageBoxInPage>();
    sheet->addText(HintString::getInstance()->getDescOfSkillTrain(getSkill()));
    sheet->showPage();
}

void ISudokuGameModern::onDifficulty() {
    ModernUIBase::showDifficultyInfo(getSudokuType(), getSudokuGameMode(), getSudokuDifficulty());
}

} // namespace tilvaro
