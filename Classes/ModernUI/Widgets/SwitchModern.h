#pragma once

#include "Toolkit/TouchLayer.h"

namespace tilvaro {

/// An on/off switch: a knob that slides along a track. A touch that ends on it flips it, however far it has moved.
class SwitchModern : public TouchLayer {
public:
    using ChangeCallback = std::function<void(engine::Node* source, bool on)>;

    static SwitchModern* create() { return engine::make<SwitchModern>(); }
    SwitchModern();

    void enableSwitch(bool enable) { enableTouch(enable, true); }
    bool isSwitchOpened() const { return _on; }
    /// Slides the knob over, without running the change callback, and returns the new state.
    bool setSwitchState(bool on);
    /// Runs after the player has flipped the switch.
    void setChangeCallback(ChangeCallback callback) { _changeCallback = std::move(callback); }

    /// Takes the accent colour as the colour of "on".
    void updateAppearance();

private:
    void flip();
    engine::Vec2 knobPosition() const;

    engine::Node* _track;
    engine::Node* _knob;
    ChangeCallback _changeCallback;
    engine::Color _onColor{27, 145, 255};
    bool _on = false;
};

} // namespace tilvaro
