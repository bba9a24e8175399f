#pragma once

namespace engine {
class Widget;
}

namespace tilvaro {

/// One end of a top bar, where the old button rises out while the new one rises in. Neither takes touches as it moves.
class ButtonSlot {
public:
    /// `x` is the centre of the slot in the bar.
    explicit ButtonSlot(float x) : _x(x) {}

    /// The button is a child of the bar; null leaves the slot empty. Does nothing for the button already there.
    void show(engine::Widget* button);

private:
    void moveOut(engine::Widget& button) const;
    void moveIn(engine::Widget& button) const;

    float _x;
    engine::Widget* _shown = nullptr;
};

} // namespace tilvaro
