#pragma once

#include "Engine/Scene/Layer.h"

#include <functional>
#include <optional>

namespace tilvaro {

/// The base of everything that reacts to touches. It starts with touch off, and takes none while it is hidden.
class TouchLayer : public engine::Layer {
public:
    using TouchCallback = std::function<void(const engine::Touch&)>;

    /// A touch on a layer with a rectangle is a tap only if it travels less than this.
    static constexpr float TapTolerance = 16;

    /// Does nothing when touch is already in that state: to change `swallow`, disable first.
    void enableTouch(bool enable, bool swallow);
    bool isTouchEnabled() const { return getTouchMode() != engine::TouchMode::Off; }

    /// The area that takes touches, in the layer's coordinates. Without one, or with a negative size, the layer takes
    /// touches anywhere and every release is a tap.
    void setTouchRect(const engine::Rect& rect);
    void enableVibrate(bool vibrate) { _vibrate = vibrate; }

    void setTouchBeganCallback(TouchCallback callback) { _beganCallback = std::move(callback); }
    void setTouchMovedCallback(TouchCallback callback) { _movedCallback = std::move(callback); }
    /// Not run for a release outside the rectangle.
    void setTouchEndedCallback(TouchCallback callback) { _endedCallback = std::move(callback); }
    void setTouchCancelledCallback(TouchCallback callback) { _cancelledCallback = std::move(callback); }

    /// A tap, at a point in the layer's coordinates.
    virtual void onClicked(engine::Vec2 /*point*/) {}

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    /// A swallowing layer keeps the wheel from what it covers.
    bool onWheel(engine::Vec2 location, float steps) override;

protected:
    /// Whether a touch at this world point would be taken.
    bool acceptsTouchAt(engine::Vec2 location) const;
    bool isInTouchRect(engine::Vec2 location) const;

private:
    std::optional<engine::Rect> _touchRect;
    TouchCallback _beganCallback;
    TouchCallback _movedCallback;
    TouchCallback _endedCallback;
    TouchCallback _cancelledCallback;
    bool _vibrate = false;
};

} // namespace tilvaro
