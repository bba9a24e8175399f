#pragma once

#include "SudokuUI/Controls/ICalculatorKeyboard.h"

#include <array>

namespace tilvaro {

class CommonButton;
class KeyItem;

/// What the classic calculator's keypads share: three text buttons in a row that solve, clear and undo. Once the
/// board shows the one answer of the puzzle typed in, the solve button offers to play it.
class ClassicCalculatorKeyboard : public ICalculatorKeyboard {
public:
    static constexpr engine::Size KeypadSize{640, 320};
    static constexpr engine::Size ButtonSize{180, 70};

    bool offerToPlay(bool offer) override;

    CommonButton& solveButton() const { return *_buttons[0]; }
    CommonButton& clearButton() const { return *_buttons[1]; }
    CommonButton& undoButton() const { return *_buttons[2]; }

protected:
    ClassicCalculatorKeyboard() : ICalculatorKeyboard(KeypadSize) {}

    /// Across the panel, with equal gaps, their lower edges at `y`.
    void addButtons(engine::Node& panel, float y);

private:
    std::array<CommonButton*, 3> _buttons{};
};

/// The classic calculator's keypad: the ten wide keys of the one-panel game keypad, under the three buttons. Every
/// key enters a number, never a note.
class CalculatorKeyboardLayer : public ClassicCalculatorKeyboard {
public:
    static CalculatorKeyboardLayer* create() { return engine::make<CalculatorKeyboardLayer>(); }
    CalculatorKeyboardLayer();

    /// The keys only: the buttons stay in use.
    void enableKeyboard(bool enable) override;
    void setKeyNumCount(int key, int count) override;
    void setMaxKeyNumCount(int count) override;

    /// The digits 1 to 9, then the key that erases.
    const std::array<KeyItem*, 10>& keys() const { return _keys; }

private:
    void addKeys(engine::Node& panel);
    void onKeyClick(engine::Node* key);

    std::array<KeyItem*, 10> _keys{};
};

} // namespace tilvaro
