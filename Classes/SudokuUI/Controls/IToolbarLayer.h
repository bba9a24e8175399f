#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Layer.h"

namespace tilvaro {

class HintBudget;

/// The hint, keypad, undo and erase buttons under the board, in any look. Its hint button shows the game's
/// `HintBudget`, which the game keeps.
class IToolbarLayer : public engine::Layer {
public:
    /// The look's toolbar, which is the same for every type; null for a look that is not built.
    static IToolbarLayer* createToolbarLayer(Look look, SudokuType type);

    /// Each is called with the toolbar when its button is tapped.
    void setCallbackInterface(engine::NodeCallback undo, engine::NodeCallback switchKeyboard, engine::NodeCallback hint,
                              engine::NodeCallback erase) {
        _undoCallback = std::move(undo);
        _keyboardCallback = std::move(switchKeyboard);
        _hintCallback = std::move(hint);
        _eraseCallback = std::move(erase);
    }

    virtual void enableTouch(bool enable) = 0;
    virtual void enableHintButton(bool /*enable*/) {}
    virtual void enableKeyboardButton(bool /*enable*/) {}
    virtual void enableUndoButton(bool /*enable*/) {}
    virtual void enableEraseButton(bool /*enable*/) {}

    /// Draws the hints in stock, and how much of the next one has been earned. Called after every change.
    virtual void showHints(const HintBudget& hints) = 0;

    /// For a screen with little room.
    virtual void setSmallIcon() {}

protected:
    engine::NodeCallback _undoCallback;
    engine::NodeCallback _keyboardCallback;
    engine::NodeCallback _hintCallback;
    engine::NodeCallback _eraseCallback;
};

} // namespace tilvaro
