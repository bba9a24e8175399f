#pragma once

#include "Core/Names.h"
#include "SudokuUI/Controls/ISudokuKeyboard.h"

namespace tilvaro {

/// The calculator's keypad, in any look: digit keys, and buttons to solve, undo and clear.
class ICalculatorKeyboard : public engine::Layer {
public:
    using KeyCallback = ISudokuKeyboard::KeyCallback;

    /// The size of the keypad that was made last.
    static inline float _layerWidth = 640;
    static inline float _layerHeight = 320;

    /// The look's keypad for that type; null if there is none.
    static ICalculatorKeyboard* createKeyboard(Look look, SudokuType type);

    /// The most that a key's count can be on a board of that type. Nothing for a type that has no calculator.
    static std::optional<int> getMaxKeyNumCount(SudokuType type);

    virtual void enableKeyboard(bool enable) = 0;
    virtual void setKeyNumCount(int key, int count) = 0;
    virtual void setMaxKeyNumCount(int /*count*/) {}
    /// For a screen with little room.
    virtual void setSmaillIcon() {}
    /// Lets the solve button offer to play the puzzle on the board, or stop offering it. False for a keypad that makes
    /// no such offer.
    virtual bool offerToPlay(bool /*offer*/) { return false; }

    /// The last three are called with the keypad.
    void setCallbackInterface(KeyCallback key, engine::NodeCallback solve, engine::NodeCallback undo,
                              engine::NodeCallback clear);

protected:
    explicit ICalculatorKeyboard(engine::Size size);

    KeyCallback _keyCallback;
    engine::NodeCallback _solveCallback;
    engine::NodeCallback _undoCallback;
    engine::NodeCallback _clearCallback;
};

} // namespace tilvaro
