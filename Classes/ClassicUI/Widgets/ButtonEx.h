#pragma once

#include "Engine/Scene/Node.h"

#include <functional>

namespace engine {
class Effect;
class Label;
class Sprite;
} // namespace engine

namespace tilvaro {

/// A flat rectangle of a base colour with a thin border, drawn in code, which brightens round the finger while it is
/// held. It has no text of its own: the classic keys, list rows and menu tiles put theirs over it.
///
/// It is placed by its lower-left corner. It takes touches that begin on it, without swallowing them, and only one
/// button of this kind holds a touch at a time.
class ButtonEx : public engine::Node {
public:
    /// Told the button, how the touch goes, and the touch.
    using TouchEventCallback = std::function<void(engine::Node*, engine::TouchPhase, const engine::Touch&)>;

    static ButtonEx* create(engine::Size size, engine::Color baseColor, engine::Color borderColor) {
        return engine::create<ButtonEx>(size, baseColor, borderColor);
    }

    virtual bool init(engine::Size size, engine::Color baseColor, engine::Color borderColor);
    void initData(engine::Size size, engine::Color baseColor, engine::Color borderColor);
    void initUI() { renderButtonUI(); }

    /// Turns touch on with the swallowing asked, or off. Answers whether touch was on before.
    bool enableTouch(bool enable, bool swallow);
    /// Touch on without swallowing, or off. The button looks the same either way.
    void enableButton(bool enable) { enableTouch(enable, false); }
    bool isTouchEnabled() const { return getTouchMode() != engine::TouchMode::Off; }
    void setSwallowTouches(bool swallow);

    engine::Size getContentSize() const override { return _size; }
    void setContentSize(engine::Size size) override;
    /// Makes the colour the base colour, and draws the button again.
    void setColor(engine::Color color) override;
    void recreateButton(engine::Size size, engine::Color baseColor, engine::Color borderColor);
    /// Draws the face anew from the size and the two colours.
    void renderButtonUI();

    /// A light grey caption, made on first use.
    void setString(const std::string& text);

    /// A bright band sweeps over the button now and then.
    void enableLightThrough(bool on);
    void run_light_effect(float elapsed);

    /// Whether some button of this kind holds a touch.
    static bool isButtonTouched() { return s_touchedButton != nullptr; }
    /// Whether this button holds the touch.
    bool isTouched() const { return s_touchedButton == this; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// A touch that begins on the button vibrates.
    bool _bVibrate = false;
    /// A touch that ends on the button plays the click sound.
    bool _bPlaySound = false;
    /// Told the button after a tap: a touch that ends on it within 10 points of where it began.
    engine::NodeCallback _clickCallback;
    TouchEventCallback _touchEventCallback;

protected:
    ~ButtonEx() override;
    /// A button that leaves the scene while it is held lets the others take touches again.
    void onExit() override;

private:
    void letGo();
    void startSweep(float delay, float step);
    void setTouchPoint(engine::Vec2 world);

    /// The button that holds the touch. It lets go when the touch ends, and also when it is disabled or leaves the
    /// scene, which no touch would report to it.
    static ButtonEx* s_touchedButton;

    engine::Size _size;
    engine::Color _baseColor;
    engine::Color _borderColor;
    engine::Sprite* _face = nullptr;
    engine::Effect* _effect = nullptr;
    engine::Sprite* _light = nullptr;
    engine::Label* _label = nullptr;
    int _lightPosition = 0;
    float _lightStep = 0;
};

} // namespace tilvaro
