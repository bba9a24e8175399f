#pragma once

#include "Core/Names.h"
#include "Toolkit/TouchLayer.h"

namespace tilvaro {

class HintBudget;

/// What the buttons of the paper toolbar have in common: a square that is pressed while the finger is on it, and a tap
/// that ends on it runs the click callback. Placed by its centre.
class IXToolButton : public TouchLayer {
public:
    static constexpr engine::Size ButtonSize{150, 150};

    /// Is told the button. Does nothing until the toolbar sets it.
    engine::NodeCallback _clickCallback;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    bool isPressed() const { return _pressed; }

protected:
    IXToolButton();

    /// The finger has come onto the button, or left it.
    virtual void onButtonPressed() {}
    virtual void onButtonReleased() {}
    /// A tap: runs the click callback.
    virtual void onTapped();

private:
    bool contains(engine::Vec2 world) const;
    void press(bool pressed);

    bool _pressed = false;
};

/// Spends a hint, and shows how many are left.
class IXHintButton : public IXToolButton {
public:
    static IXHintButton* createButton();

    /// Shows the game's stock.
    virtual void showHints(const HintBudget& hints) = 0;
};

class IXUndoButton : public IXToolButton {
public:
    static IXUndoButton* createButton();
};

/// Switches between the keypad of one panel and that of two.
class IXKeyboardButton : public IXToolButton {
public:
    static IXKeyboardButton* createButton();
};

class IXEraseButton : public IXToolButton {
public:
    static IXEraseButton* createButton();
};

} // namespace tilvaro
