#pragma once

#include "SudokuUI/Controls/PanelKeyboard.h"

namespace tilvaro {

/// The paper keypad: nine large keys in rows of five and four, or a row of numbers above a row of notes. It has no
/// key to erase: the toolbar has one.
class IXSudokuKeyboard : public PanelKeyboard {
public:
    static constexpr engine::Size KeypadSize{750, 224};

protected:
    /// Makes the key for one of the panels of `KeyCode`: `Single`, `Number` or `Note`.
    using KeyMaker = IKeyItem* (*)(int panel);

    explicit IXSudokuKeyboard(KeyMaker makeKey);
};

/// Lettered in the paper's number font.
class SudokuKeyboardPaper : public IXSudokuKeyboard {
public:
    SudokuKeyboardPaper();
};

/// The keypad of the LED variant, whose keys show seven-segment figures.
class SudokuKeyboardLEDPaper : public IXSudokuKeyboard {
public:
    SudokuKeyboardLEDPaper();
};

} // namespace tilvaro
