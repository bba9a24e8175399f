#pragma once

#include "Engine/Scene/Layer.h"

#include <functional>

namespace engine {
class ColorLayer;
} // namespace engine

namespace tilvaro {

/// The classic on/off switch: a light knob that slides along a dark base, which takes the accent colour when on.
/// A touch that begins and ends on it flips it.
class SwitchEx : public engine::Layer {
public:
    using StateChangedCallback = std::function<void(engine::Node* source, bool on)>;

    static constexpr engine::Color OffColor{55, 55, 55};
    static constexpr engine::Color KnobColor{225, 225, 225};
    static constexpr float SlideTime = 0.1F;

    static SwitchEx* createSwitch(engine::Size size) { return engine::create<SwitchEx>(size); }

    bool init(engine::Size size);
    void initData(engine::Size size);
    void initUI();

    void enableSwitch(bool enable);
    /// Slides the knob over without telling the callback. Answers the state.
    bool setSwitchState(bool on);
    bool isSwitchOpened() const { return _on; }
    /// Takes the accent colour anew; an open switch shows it at once.
    void updateAppearance();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Told the new state after the player flipped the switch.
    StateChangedCallback _stateChangedCallback;

private:
    engine::Vec2 knobPosition(bool on) const;
    bool isOnSwitch(const engine::Touch& touch) const;

    engine::Size _size;
    engine::Size _knobSize;
    engine::ColorLayer* _base = nullptr;
    engine::ColorLayer* _knob = nullptr;
    bool _on = false;
    bool _enabled = false;
    engine::Color _onColor;
};

} // namespace tilvaro
