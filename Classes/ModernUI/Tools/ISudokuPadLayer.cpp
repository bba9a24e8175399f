/*
 * Assembles the editor from a row of tools, a keyboard and the board, and passes input from the
 * first two to the third. Key presses and undo both end in showNumberCount, because either can
 * change how many of a digit are missing. The keyboard made in buildControls has to exist before
 * any count is shown.
 */
#include "ModernUI/Tools/ISudokuPadLayer.h"

#include "ModernUI/ModernKits.h"
#include "ModernUI/Tools/SudokuPadToolLayer.h"
#include "SudokuUI/Controls/ISudokuKeyboard.h"
#include "SudokuUI/ISudokuLayer.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float ToolRowY = 400;
constexpr float KeyboardY = 100;

} // namespace

bool ISudokuPadLayer::buildControls() {
    SudokuPadToolLayer* tools = SudokuPadToolLayer::create();
    addPart(*tools);
    tools->setPositionY(ToolRowY);
    tools->_undo = [this](Node*) { onUndo(); };
    tools->_autoCandidatesCallback = [this](Node*) { onAutoCandidates(); };

    _keyboard = createModernKeyboard(_sudokuType);
    // Without a keyboard for this variant the build is reported as failed, since the counts are
    // written to it unchecked.
    if (!_keyboard)
        return false;
    addPart(*_keyboard, KeyboardZOrder);
    _keyboard->setPositionY(KeyboardY);
    _keyboard->setCallbackInterface([this](IKeyItem* key, int code) { onKeyboardClick(key, code); },
                                    [this](int digit) { highlightDigit(digit, true, false); },
                                    [this](int digit) { highlightDigit(digit, false, true); },
                                    [this](int digit) { highlightDigit(digit, true, true); });
    return true;
}

void ISudokuPadLayer::onCreateSudokuLayerCompleted() {
    WorkbenchScreen::onCreateSudokuLayerCompleted();
    // Each cell gets the full set of digits as notes before the counts are first shown.
    for (ISudokuItem* item : _sudokuLayer->getAllSudokuItem())
        item->setCellState(CellState::notes(DigitSet::all()));
    showNumberCount();
}

bool ISudokuPadLayer::onKeyboardClick(IKeyItem* key, int code) {
    const InputResult result = _sudokuLayer->inputKey(code);
    // The counts are refreshed whether or not the board took the key, and before the key is
    // answered.
    showNumberCount();
    return answerKey(key, code, result);
}

void ISudokuPadLayer::onUndo() {
    _sudokuLayer->undo();
    showNumberCount();
}

void ISudokuPadLayer::onAutoCandidates() {
    // The flag is flipped here and the board is told the new state, so the first tap switches the
    // feature on.
    _autoCandidates = !_autoCandidates;
    _sudokuLayer->setAutoHandleCandidates(_autoCandidates);
}

void ISudokuPadLayer::showNumberCount() {
    for (const int digit : DigitSet::all())
        _keyboard->setKeyNumCount(digit, countMissing(digit));
}

} // namespace tilvaro
