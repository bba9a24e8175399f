/*
 * Adapts the general toolbar interface to four concrete buttons, which the constructor creates and
 * which exist as long as the bar does. Calls for one button are forwarded to it directly, while
 * those for the whole bar go through buttons().
 */
#pragma once

#include "ModernUI/SudokuUI/Controls/ToolButtonModern.h"
#include "SudokuUI/Controls/IToolbarLayer.h"

#include <array>

namespace tilvaro {

/// The modern toolbar: hint, keypad, undo and erase, evenly spaced.
class ToolbarLayerModern : public IToolbarLayer {
public:
    ToolbarLayerModern();

    void enableTouch(bool enable) override;
    void enableHintButton(bool enable) override { _hintButton->enableTouch(enable); }
    void enableKeyboardButton(bool enable) override { _keyboardButton->enableTouch(enable); }
    void enableUndoButton(bool enable) override { _undoButton->enableTouch(enable); }
    void enableEraseButton(bool enable) override { _eraseButton->enableTouch(enable); }

    void showHints(const HintBudget& hints) override { _hintButton->show(hints); }

    void setSmallIcon() override;

private:
    // The order here is the order on screen from left to right. A button left out of this list
    // would be neither placed, scaled nor reached by enableTouch.
    std::array<ToolButtonModern*, 4> buttons() const {
        return {_hintButton, _keyboardButton, _undoButton, _eraseButton};
    }

    // These point to child nodes and do not own them.
    HintButtonModern* _hintButton;
    KeyboardButtonModern* _keyboardButton;
    UndoButtonModern* _undoButton;
    EraseButtonModern* _eraseButton;
};

} // namespace tilvaro
