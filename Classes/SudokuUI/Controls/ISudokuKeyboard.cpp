/*
 * Holds what the board keypads share: the last size made, the callbacks, the digit count lookup
 * and the current mode, which a derived keypad passes on to its keys.
 */
#include "SudokuUI/Controls/ISudokuKeyboard.h"

#include "Rules/VariantTraits.h"

namespace tilvaro {

ISudokuKeyboard::ISudokuKeyboard(engine::Size size) {
    Layer::setContentSize(size);
    _keyboardWidth = size.width;
    _keyboardHeight = size.height;
}

std::optional<int> ISudokuKeyboard::getMaxKeyNumCount(SudokuType type) {
    const std::optional traits = traitsOf(type);
    return traits && traits->playable ? std::optional(traits->digitCount) : std::nullopt;
}

void ISudokuKeyboard::setCallbackInterface(KeyCallback key, DigitCallback selectNumber, DigitCallback selectNote,
                                           DigitCallback selectNumberAndNote) {
    _keyCallback = std::move(key);
    _selectNumberCallback = std::move(selectNumber);
    _selectNoteCallback = std::move(selectNote);
    _selectNumberAndNoteCallback = std::move(selectNumberAndNote);
}

void ISudokuKeyboard::setKeyboardMode(KEYBOARD_MODE mode) {
    // Stored first, because updateKeyboardMode reads it back through getKeyboardMode. An unchanged
    // mode is passed on too, which reaches keys added since the last call.
    _mode = mode;
    updateKeyboardMode();
}

} // namespace tilvaro
