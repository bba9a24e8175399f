#pragma once

#include "SudokuUI/Controls/IKeyItem.h"

namespace tilvaro {

/// A key that clicks when it is let go, unless it was held: then it asks for its digit to be highlighted instead.
/// It takes the touches on its own area while it is enabled.
class HoldableKey : public IKeyItem {
public:
    static constexpr float LongPressTime = 1;

    bool setKeyEnable(bool enable) override;

    void onClicked(engine::Vec2 point) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& /*touch*/) override { setPressed(false); }

protected:
    bool isPressed() const { return _pressed; }
    /// Called when `isPressed` has changed.
    virtual void updatePressed() = 0;
    /// Asks for the digit to be highlighted among both the numbers and the notes.
    virtual void onLongPress();

private:
    void setPressed(bool pressed);

    bool _pressed = false;
    bool _longPressFired = false;
};

} // namespace tilvaro
