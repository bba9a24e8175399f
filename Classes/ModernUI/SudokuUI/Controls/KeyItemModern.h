#pragma once

#include "ModernUI/SudokuUI/Controls/KeyModern.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// A modern key that is lettered in the game's font.
class LabelKeyModern : public KeyModern {
protected:
    using KeyModern::KeyModern;

    void addLabels(float fontSize, engine::Color color, engine::Vec2 digitPosition, engine::Vec2 countPosition);
    void showDigit(int digit) override;
    void showCount(int count, bool tooMany) override;

    engine::Label* _digit = nullptr;
    engine::Label* _count = nullptr;

private:
    engine::Color _countColor;
};

/// A key of the one-panel keypad.
class KeyItemModern : public LabelKeyModern {
public:
    KeyItemModern();
};

/// A note key of the two-panel keypad: a bare digit. It starts disabled.
class KeyItem2Modern : public LabelKeyModern {
public:
    KeyItem2Modern();
    void setAsNoteKey();

protected:
    void onLongPress() override;
};

/// A number key of the two-panel keypad.
class KeyItem3Modern : public LabelKeyModern {
public:
    KeyItem3Modern();
};

} // namespace tilvaro
