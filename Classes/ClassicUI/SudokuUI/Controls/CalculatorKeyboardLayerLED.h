#pragma once

#include "ClassicUI/SudokuUI/Controls/CalculatorKeyboardLayer.h"
#include "SudokuUI/Controls/IKeyItem.h"

#include <array>

namespace tilvaro {

class ButtonEx;
class KeyItemLED;
class LEDNumberItem;

/// A key of the seven-segment calculator that switches one bar of the selected cell: the bar, lit, over a faint 8.
/// Bar 1 is the top one, then the middle, the bottom, the upper and lower left and the upper and lower right.
class LEDElemItem : public IKeyItem {
public:
    static constexpr engine::Size KeySize{70, 70};

    static LEDElemItem* create() { return engine::make<LEDElemItem>(); }
    LEDElemItem();

    /// Shows the bar of that number.
    void setKey(int key) override;

    const LEDNumberItem& bar() const { return *_bar; }

private:
    ButtonEx* _face;
    LEDNumberItem* _bar;
};

/// The classic calculator's keypad for the seven-segment variant. A cell is typed in as a whole digit by one of ten
/// keys, or bar by bar by one of seven; the first clears the cell's bars, the second its digit. The three buttons
/// stand above the bar keys.
class CalculatorKeyboardLayerLED : public ClassicCalculatorKeyboard {
public:
    static CalculatorKeyboardLayerLED* create() { return engine::make<CalculatorKeyboardLayerLED>(); }
    CalculatorKeyboardLayerLED();

    /// The digit keys only; the bar keys and the buttons stay in use. A disabled key sends nothing.
    void enableKeyboard(bool enable) override;
    /// Ignores what is not a digit 1..9.
    void setKeyNumCount(int key, int count) override;
    void setMaxKeyNumCount(int count) override;

    /// The digits 1 to 9, then 0.
    const std::array<KeyItemLED*, 10>& digitKeys() const { return _digits; }
    /// Bars 1 to 7.
    const std::array<LEDElemItem*, 7>& barKeys() const { return _bars; }

    /// Sends the digit of one of the digit keys; other nodes are ignored.
    void onKeyClick(engine::Node* key);
    /// Sends the bar of a bar key.
    void onElemKeyClick(engine::Node* key);

private:
    void addDigitKeys(engine::Node& panel);
    void addBarKeys(engine::Node& panel);

    std::array<KeyItemLED*, 10> _digits{};
    std::array<LEDElemItem*, 7> _bars{};
};

} // namespace tilvaro
