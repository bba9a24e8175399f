#pragma once

#include "SudokuUI/Controls/HoldableKey.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// What the modern keys have in common: a digit, or the erase icon for key 0, and a small count.
class DigitKeyModern : public HoldableKey {
public:
    void setKey(int key) override;
    void setNumberCount(int count) override;
    void shakeItem() override;

protected:
    struct Lettering {
        float fontSize;
        engine::Color color;
        engine::Vec2 digitPosition;
        engine::Vec2 countPosition;
    };

    explicit DigitKeyModern(engine::Size size) { setContentSize(size); }

    /// To be called once, after the key's face has been added.
    void addLettering(const Lettering& lettering);
    void updatePressed() override { updateOpacity(); }
    void updateKeyboardMode() override { updateOpacity(); }

    engine::Label* _digit = nullptr;
    engine::Label* _count = nullptr;

private:
    void updateOpacity();

    Lettering _lettering{};
    engine::Node* _eraseIcon = nullptr;
    int _shownCount = 0;
};

/// A key of the one-panel keypad.
class KeyItemModern : public DigitKeyModern {
public:
    static constexpr engine::Size KeySize{150, 128};

    KeyItemModern();
};

/// A note key of the two-panel keypad: a bare digit.
class KeyItem2Modern : public DigitKeyModern {
public:
    static constexpr engine::Size KeySize{81, 112};

    KeyItem2Modern();
    void setAsNoteKey();

protected:
    void onLongPress() override;
};

/// A number key of the two-panel keypad.
class KeyItem3Modern : public DigitKeyModern {
public:
    static constexpr engine::Size KeySize = KeyItem2Modern::KeySize;

    KeyItem3Modern();
};

} // namespace tilvaro
