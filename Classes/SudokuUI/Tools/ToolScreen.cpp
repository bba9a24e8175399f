/*
 * Builds a tool's screen as a queue of steps: board, controls, info bar, a wait for the board's
 * cells, then layout and the caller's callback. The board fills itself through a queue of its own
 * and reports back by setting `_bSudokuLayerCreated`. Once built, the screen answers keys by
 * turning the board's result into a sound, or a shake and a tip.
 */
#include "SudokuUI/Tools/ToolScreen.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Log.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/Controls/IKeyItem.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

// Returns true as soon as the steps are queued, so the result says nothing of whether the parts
// could be built.
bool ToolScreen::createLayerLaszy(SudokuType type, Look look, NodeCallback created) {
    _sudokuType = type;
    _look = look;
    _bSudokuLayerCreated = false;

    for (const auto build : {&ToolScreen::buildBoard, &ToolScreen::buildControls, &ToolScreen::buildGameInfo}) {
        _laszyFuncs.addLaszyFunc([this, build] {
            if (!(this->*build)()) {
                logError("This tool cannot show puzzles of type ", static_cast<int>(_sudokuType));
                // Cancelling is what keeps the later steps from running, since this step still
                // returns true as if done.
                _laszyFuncs.cancel();
            }
            return true;
        });
    }
    // Holds the queue until the board's own creation has called back, so that the layout does not
    // meet a half-built board.
    _laszyFuncs.addLaszyFunc([this] { return _bSudokuLayerCreated; });
    _laszyFuncs.addLaszyFunc([this, created = std::move(created)] {
        // Without a parent there is no area to lay out in, but `created` is still called.
        if (getParent())
            onCreateSudokuLayerCompleted();
        notify(created, this);
        return true;
    });
    _laszyFuncs.runLaszyFunc();
    return true;
}

bool ToolScreen::buildBoard() {
    _sudokuLayer = ISudokuLayer::createSudokuLayer(_sudokuType, _look);
    if (!_sudokuLayer)
        return false;
    addPart(*_sudokuLayer);
    return _sudokuLayer->createLayerLaszy([this](Node*) {
        // Emptied before the flag is set, so the steps that wait for it find a blank board.
        _sudokuLayer->resetAllSudokuItem();
        _bSudokuLayerCreated = true;
    });
}

bool ToolScreen::buildGameInfo() {
    _gameInfoLayer = IGameInfoLayer::createGameInfoLayer(_look, _sudokuType, SudokuGameMode::Calculator);
    if (!_gameInfoLayer)
        return false;
    addPart(*_gameInfoLayer);
    const std::string name = StringMgr::getInstance()->getSudokuName(_sudokuType);
    _gameInfoLayer->setTime(-1);
    _gameInfoLayer->setGameName(name);
    _gameInfoLayer->setGameMode(name);
    return true;
}

bool ToolScreen::answerKey(IKeyItem* key, int code, InputResult result) {
    // An accepted key without a digit has erased something. With nothing to erase, the key is
    // still accepted, but gets the ordinary sound below.
    if (result == InputResult::Done && KeyCode::digitOf(code) == 0) {
        SoundMgr::getInstance()->playErase();
        return true;
    }
    if (result == InputResult::Done || result == InputResult::NothingToErase) {
        SoundMgr::getInstance()->playSelect();
        return true;
    }

    // The key may be null; the tip is shown all the same.
    if (key)
        key->shakeItem();
    const StringMgr& texts = *StringMgr::getInstance();
    // Any other refusal is answered with the tip to select a cell first.
    const bool fixedCell = result == InputResult::GivenCell || result == InputResult::HintedCell;
    refuse(fixedCell ? texts.getTextOfTipItemCannotModify() : texts.getTextOfTipSelectItemFirst());
    return false;
}

} // namespace tilvaro
