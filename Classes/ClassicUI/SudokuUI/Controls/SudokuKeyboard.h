#pragma once

#include "ClassicUI/SudokuUI/Controls/ClassicKey.h"
#include "SudokuUI/Controls/PanelKeyboard.h"

#include <functional>

namespace engine {
class Label;
}

namespace tilvaro {

/// A key of the classic one-panel keypad: a digit on a flat face, with bars along its bottom edge.
class KeyItem : public ClassicKey {
public:
    static constexpr engine::Size KeySize{120, 70};

    static KeyItem* create() { return engine::make<KeyItem>(); }
    KeyItem();

    void setKey(int key) override;

protected:
    void drawMarks(engine::DrawNode& marks, int count, bool tooMany) override;

private:
    engine::Label* _label;
};

/// A key of the classic two-panel keypad: a bare digit, with small squares above it. A note key's digit is smaller
/// and paler.
class KeyItem2 : public ClassicKey {
public:
    static constexpr engine::Size KeySize{64, 64};

    static KeyItem2* create() { return engine::make<KeyItem2>(); }
    KeyItem2();

    void setKey(int key) override;
    void setAsNoteKey();

protected:
    void drawMarks(engine::DrawNode& marks, int count, bool tooMany) override;

private:
    engine::Label* _label;
};

/// How the classic keypads lay out their keys: two rows of five wide keys on one panel, and on the other a row of ten
/// number keys over a row of ten note keys, the tenth of each erasing.
class ClassicKeyboard : public PanelKeyboard {
public:
    static constexpr engine::Size KeypadSize{640, 160};

    /// Makes a key for the panel whose `KeyCode` base it is given.
    using KeyMaker = std::function<ClassicKey*(int panel)>;

protected:
    explicit ClassicKeyboard(const KeyMaker& makeKey);

private:
    void addClassicKey(ClassicKey* key, int code, engine::Vec2 position);

    std::map<engine::Node*, engine::Node*> _marksLayers; // By panel.
};

/// The classic keypad of every variant but the seven-segment one.
class SudokuKeyboard : public ClassicKeyboard {
public:
    static SudokuKeyboard* create() { return engine::make<SudokuKeyboard>(); }
    SudokuKeyboard();
};

/// Where a wide key stands on its panel of two rows of five: place 0..4 above, 5..9 below, the tenth erasing.
engine::Vec2 wideKeyCorner(int place);
/// The digit of the wide key at a place: 1..9, then 0.
constexpr int wideKeyDigit(int place) {
    return (place + 1) % 10;
}

/// Of the digits of note keys.
engine::Color noteKeyColor();
/// Draws bars along the bottom of a one-panel key, as many as `maximum` filling its width.
void drawCountBars(engine::DrawNode& marks, int count, int maximum, engine::Color color);
/// Draws squares above the digit of a two-panel key, three to a row.
void drawCountSquares(engine::DrawNode& marks, int count, engine::Color color);

} // namespace tilvaro
