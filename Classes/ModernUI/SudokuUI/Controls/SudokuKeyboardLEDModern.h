#pragma once

#include "ModernUI/SudokuUI/Controls/KeyModern.h"
#include "ModernUI/SudokuUI/Controls/SudokuKeyboardModern.h"

namespace tilvaro {

class LEDNumberItem;

/// A modern key whose digit and count are seven-segment figures.
class FigureKeyModern : public KeyModern {
protected:
    using KeyModern::KeyModern;

    void addFigures(engine::Vec2 digitPosition, engine::Vec2 countPosition, float countScale);
    void showDigit(int digit) override;
    /// One figure shows no more than 9.
    void showCount(int count, bool tooMany) override;

    LEDNumberItem* _digit = nullptr;
    LEDNumberItem* _count = nullptr;
};

/// A key of the one-panel keypad.
class KeyItemLEDModern : public FigureKeyModern {
public:
    KeyItemLEDModern();
};

/// A key of the two-panel keypad.
class KeyItemLED2Modern : public FigureKeyModern {
public:
    KeyItemLED2Modern();
    /// Leaves only a bare, paler digit.
    void setAsNoteKey();

private:
    engine::Node* _face;
};

/// The modern keypad of the LED variant.
class SudokuKeyboardLEDModern : public SudokuKeyboardModern {
public:
    SudokuKeyboardLEDModern();
};

} // namespace tilvaro
