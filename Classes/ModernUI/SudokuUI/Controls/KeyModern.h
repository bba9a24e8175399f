#pragma once

#include "SudokuUI/Controls/HoldableKey.h"

namespace tilvaro {

/// What the modern keys have in common: a face, a digit or for key 0 the erase icon, and a small count.
/// A derived key supplies the lettering of the digit and the count.
class KeyModern : public HoldableKey {
public:
    /// A key of the one-panel keypad, and one of the two-panel keypad.
    static constexpr engine::Size WideSize{150, 128};
    static constexpr engine::Size NarrowSize{81, 112};

    void setKey(int key) override;
    void shakeItem() override;

protected:
    explicit KeyModern(engine::Size size);

    // Each adds the picture of a key of that size.
    engine::Node& addWideFace();
    engine::Node& addNarrowFace();
    /// The point of the key at those shares of a face.
    static engine::Vec2 pointOn(const engine::Node& face, engine::Vec2 share);

    /// Takes the two nodes, once they are in their places.
    void setLettering(engine::Node& digit, engine::Node& count);
    virtual void showDigit(int digit) = 0;
    virtual void showCount(int count, bool tooMany) = 0;

    void drawCount(int count) override;
    void updatePressed() override { updateOpacity(); }
    void updateKeyboardMode() override { updateOpacity(); }

private:
    void updateOpacity();

    engine::Node* _digitNode = nullptr;
    engine::Node* _countNode = nullptr;
    engine::Node* _eraseIcon = nullptr;
    engine::Vec2 _digitHome;
};

} // namespace tilvaro
