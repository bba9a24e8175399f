#pragma once

#include "SudokuUI/Controls/ICalculatorKeyboard.h"

#include <array>

namespace tilvaro {

class CommonButton;
class KeyItem;

/// The classic calculator's keypad: the ten wide keys of the one-panel game keypad, under three text buttons that
/// solve, clear and undo. Every key enters a number, never a note. Once the board shows the one answer of the puzzle
/// typed in, the solve button offers to play it.
class CalculatorKeyboardLayer : public ICalculatorKeyboard {
public:
    static constexpr engine::Size KeypadSize{640, 320};
    static constexpr engine::Size ButtonSize{180, 70};

    static CalculatorKeyboardLayer* create() { return engine::make<CalculatorKeyboardLayer>(); }
    CalculatorKeyboardLayer();

    /// The keys only: the buttons stay in use.
    void enableKeyboard(bool enable) override;
    void setKeyNumCount(int key, int count) override;
    void setMaxKeyNumCount(int count) override;
    bool offerToPlay(bool offer) override;

    CommonButton& solveButton() const { return *_buttons[0]; }
    CommonButton& clearButton() const { return *_buttons[1]; }
    CommonButton& undoButton() const { return *_buttons[2]; }
    /// The digits 1 to 9, then the key that erases.
    const std::array<KeyItem*, 10>& keys() const { return _keys; }

private:
    void addButtons(engine::Node& panel);
    void addKeys(engine::Node& panel);
    void onKeyClick(engine::Node* key);

    std::array<CommonButton*, 3> _buttons{};
    std::array<KeyItem*, 10> _keys{};
};

} // namespace tilvaro
