#pragma once

#include "SudokuUI/Controls/PanelKeyboard.h"

namespace tilvaro {

/// The modern keypad: two rows of five keys, or a row of numbers above a row of notes.
class SudokuKeyboardModern : public PanelKeyboard {
public:
    SudokuKeyboardModern();

protected:
    /// Makes the key for one of the panels of `KeyCode`: `Single`, `Number` or `Note`.
    using KeyMaker = IKeyItem* (*)(int panel);

    /// The same arrangement with other keys of the same sizes.
    explicit SudokuKeyboardModern(KeyMaker makeKey);
};

} // namespace tilvaro
