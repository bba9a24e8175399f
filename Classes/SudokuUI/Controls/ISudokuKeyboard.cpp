#include "SudokuUI/Controls/ISudokuKeyboard.h"

namespace tilvaro {

ISudokuKeyboard::ISudokuKeyboard(engine::Size size) {
    Layer::setContentSize(size);
    _keyboardWidth = size.width;
    _keyboardHeight = size.height;
}

std::optional<int> ISudokuKeyboard::getMaxKeyNumCount(SudokuType type) {
    using enum SudokuType;
    switch (type) {
    case Multi2:
    case Multi2Layout1:
    case Multi2Layout2:
    case Multi2Layout3:
    case Multi2Layout4: return 14;
    case WindMill: return 12;
    case Multi3: return 19;
    case Multi4: return 28;
    case Multi5: return 41;
    case Sudoku8: return 0; // How often each digit occurs is for the player to find out.
    case CollectionEasy:
    case CollectionLockCandidates:
    case AntiKnight:
    case NonConsecutive:
    case Training: return 9;
    default: return type >= Standard && type <= Consecutive ? std::optional(9) : std::nullopt;
    }
}

void ISudokuKeyboard::setCallbackInterface(KeyCallback key, DigitCallback selectNumber, DigitCallback selectNote,
                                           DigitCallback selectNumberAndNote) {
    _keyCallback = std::move(key);
    _selectNumberCallback = std::move(selectNumber);
    _selectNoteCallback = std::move(selectNote);
    _selectNumberAndNoteCallback = std::move(selectNumberAndNote);
}

void ISudokuKeyboard::setKeyboardMode(KEYBOARD_MODE mode) {
    _mode = mode;
    updateKeyboardMode();
}

} // namespace tilvaro
