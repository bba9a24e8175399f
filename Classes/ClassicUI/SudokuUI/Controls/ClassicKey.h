#pragma once

#include "SudokuUI/Controls/HoldableKey.h"

namespace engine {
class DrawNode;
}

namespace tilvaro {

class ButtonEx;

/// What the keys of the classic keypads share: a symbol in the middle (a digit or a seven-segment figure), an
/// optional face that brightens round the finger, and marks that count the digit's places still open.
///
/// The marks are drawn on a node of their own, which the keypad may move into one layer for all keys, so that the
/// marks of a whole keypad take one draw call. A disabled key looks like an enabled one, and sends nothing.
class ClassicKey : public HoldableKey {
public:
    bool setKeyEnable(bool enable) override;
    void shakeItem() override;

    /// What the marks show.
    int getNumberCount() const { return _count; }
    /// Drawn from the key's lower-left corner.
    engine::DrawNode& countMarks() const { return *_marks; }

protected:
    /// `dimmedOpacity`: of the symbol while the keys only pick a digit to highlight.
    ClassicKey(engine::Size size, int dimmedOpacity);

    /// The symbol, centred on the key, which shakes and dims.
    void setSymbol(engine::Node& symbol);
    engine::Node& symbol() const { return *_symbol; }
    /// A face of the key's size in the classic key colours.
    void addFace();

    /// Draws `count` marks, at least 1 and at most the key's maximum, into the empty node.
    virtual void drawMarks(engine::DrawNode& marks, int count, bool tooMany) = 0;

    void drawCount(int count) override;
    void updatePressed() override { updateOpacity(); }
    void updateKeyboardMode() override { updateOpacity(); }

private:
    void updateOpacity();

    ButtonEx* _face = nullptr;
    engine::Node* _symbol = nullptr;
    engine::DrawNode* _marks;
    int _dimmedOpacity;
    int _count = 0;
};

} // namespace tilvaro
