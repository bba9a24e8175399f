#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Layer.h"

#include <functional>

namespace tilvaro {

/// The paper on/off switch: two faces that cross-fade and a knob that slides. A touch that begins and ends on it
/// flips it, however far it has moved.
class IXSwitch : public engine::Layer {
public:
    using ChangeCallback = std::function<void(engine::Node* sender, bool open)>;

    static constexpr engine::Size Size{100, 60};

    static IXSwitch* createSwitch();
    static IXSwitch* create() { return engine::make<IXSwitch>(); }

    IXSwitch();

    /// Builds the faces and the knob. Only the knob rectangle's width counts: the knob travels that far.
    void createSwitchControl(const std::string& offPicture, const std::string& onPicture,
                             const std::string& knobPicture, engine::Size size, engine::Rect knobRect);
    /// Takes touches, swallowing them, or none.
    void enableSwitch(bool enable);
    /// Slides the knob over and cross-fades the faces, without running the change callback; returns the new state.
    bool setSwitchState(bool open);
    bool isSwitchOpened() const { return _open; }
    /// Runs after the player has flipped the switch.
    void setChangeCallback(ChangeCallback callback) { _changeCallback = std::move(callback); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    bool contains(engine::Vec2 world) const;
    float knobX(bool open) const;

    engine::Size _size;
    float _knobWidth = 0;
    engine::Node* _onFace = nullptr;
    engine::Node* _offFace = nullptr;
    engine::Node* _knob = nullptr;
    ChangeCallback _changeCallback;
    bool _open = false;
};

/// The same switch under the name that the paper menu list gives it.
class SwitchCtl : public IXSwitch {
public:
    /// A 100 x 60 paper switch, touch on.
    static SwitchCtl* createSwitchType1();
};

} // namespace tilvaro
