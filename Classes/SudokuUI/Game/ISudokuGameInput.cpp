/*
 * Passes key presses, undo and the display switches on to the board layer, and answers with
 * sounds, refusals and fresh digit counts. The board handles a key first, and its result decides
 * the feedback. The switches are remembered even while there is no board, and applySwitches hands
 * all four over together.
 */
#include "Core/Feedback/SoundMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "SudokuUI/Controls/ISudokuKeyboard.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"

namespace tilvaro {

// The key may be null, as it is when onErase calls; a refusal then shows its message without
// shaking a key.
bool ISudokuGame::onKeyboardClick(IKeyItem* key, int code) {
    const InputResult result = _sudokuLayer->inputKey(code);
    if (result == InputResult::Refused) {
        if (key)
            key->shakeItem();
        refuse(StringMgr::getInstance()->getTextOfTipSelectItemFirst());
        return false;
    }

    // Where no cell takes the key it has still highlighted its digit, so that is no error.
    if (result == InputResult::Done && KeyCode::digitOf(code) == 0)
        SoundMgr::getInstance()->playErase();
    else
        SoundMgr::getInstance()->playSelect();
    if (result == InputResult::Done)
        showNumberCount();
    return true;
}

void ISudokuGame::onErase() {
    // Taking the keyboard's path gives the toolbar's erase the same refusal, sound and recount.
    onKeyboardClick(nullptr, KeyCode::Erase);
}

void ISudokuGame::onUndo() {
    if (!_sudokuLayer->undo()) {
        refuse(StringMgr::getInstance()->getTextOfTipNoRecord());
        return;
    }
    SoundMgr::getInstance()->playDefaultEffect();
    showNumberCount();
}

void ISudokuGame::onKeyboardChanged() {
    SettingMgr& settings = *SettingMgr::getInstance();
    const bool single = settings.getKeyboardType() == KeyboardType::Single;
    settings.setKeyboardType(single ? KeyboardType::Double : KeyboardType::Single);
    // The type is read back from the settings, so the keyboard shows what they now hold.
    _keyboard->setKeyboardType(settings.getKeyboardType());
}

void ISudokuGame::onItemClick(const ISudokuItem* item) {
    // Null stands for no selection, as after loading, and puts the keyboard in Select mode just as
    // a cell that is not the player's does.
    const bool takesInput = item && item->getSudokuItemType() == SudokuItemType::Player;
    if (_keyboard)
        _keyboard->setKeyboardMode(takesInput ? KEYBOARD_MODE::Input : KEYBOARD_MODE::Select);
}

void ISudokuGame::highlightArea(bool on) {
    if (switchChanged(_bHighlightArea, on))
        _sudokuLayer->highlightArea(on);
}

void ISudokuGame::highlightSameNumbers(bool on) {
    if (switchChanged(_bHighlightSameNumbers, on))
        _sudokuLayer->highlightSameNumbers(on);
}

void ISudokuGame::highlightNotes(bool on) {
    if (switchChanged(_bHighlightNotes, on))
        _sudokuLayer->highlightNotes(on);
}

void ISudokuGame::autoRemoveCandidates(bool on) {
    if (switchChanged(_bAutoRemoveCandidates, on))
        _sudokuLayer->autoRemoveCandidates(on);
}

bool ISudokuGame::switchChanged(bool& stored, bool on) const {
    // The exchange comes first, so the value is stored even without a board. With false stored and
    // true passed, it returns false, the two differ, and the answer is true once the board exists.
    return std::exchange(stored, on) != on && _bSudokuLayerCreated;
}

// The board must exist here, as the layer is used unchecked.
void ISudokuGame::applySwitches() {
    _sudokuLayer->highlightArea(_bHighlightArea);
    _sudokuLayer->highlightSameNumbers(_bHighlightSameNumbers);
    _sudokuLayer->highlightNotes(_bHighlightNotes);
    _sudokuLayer->autoRemoveCandidates(_bAutoRemoveCandidates);
}

void ISudokuGame::showNumberCount(bool on) {
    // Recounts only on a change, so setting the same value twice costs nothing.
    if (std::exchange(_bShowNumberCount, on) != on)
        showNumberCount();
}

void ISudokuGame::showNumberCount() {
    if (!_loaded)
        return;
    // With the counts switched off each key gets 0, which replaces the number it had before.
    for (const int digit : DigitSet::all())
        _keyboard->setKeyNumCount(digit, _bShowNumberCount ? countMissing(digit) : 0);
}

void ISudokuGame::showNote(bool show) {
    if (_loaded)
        _sudokuLayer->showNote(show);
}

void ISudokuGame::showGameStartTips() {
    showTips(StringMgr::getInstance()->getTextOfTipGameStart());
}

} // namespace tilvaro
