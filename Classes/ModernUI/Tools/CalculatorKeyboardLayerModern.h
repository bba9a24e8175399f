#pragma once

#include "SudokuUI/Controls/ICalculatorKeyboard.h"

#include <vector>

namespace tilvaro {

/// The calculator's keypad in the modern and paper looks: solve, clear and undo above two rows of five keys.
class CalculatorKeyboardLayerModern : public ICalculatorKeyboard {
public:
    static CalculatorKeyboardLayerModern* create() { return engine::make<CalculatorKeyboardLayerModern>(); }
    CalculatorKeyboardLayerModern();

    /// The three buttons stay as they are.
    void enableKeyboard(bool enable) override;
    /// Ignores what is not a digit 1..9.
    void setKeyNumCount(int key, int count) override;
    void setMaxKeyNumCount(int count) override;
    void setSmaillIcon() override;

    /// Reports a key as a number key of the two-panel keypad, so that it never makes notes. Other nodes are ignored.
    void onKeyClick(engine::Node* key);

private:
    void addButton(const std::string& caption, const std::string& icon, const engine::NodeCallback& callback);
    void addKeys();

    std::vector<engine::Node*> _buttons;
    std::vector<IKeyItem*> _keys; // The digits in order, then erase.
};

} // namespace tilvaro
