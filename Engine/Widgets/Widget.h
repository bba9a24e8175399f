#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

class ScrollView;

/// A node that takes the touches on its own area, unless it is hidden, clipped there or disabled.
/// Its opacity cascades to its children.
class Widget : public Node {
public:
    /// A release outside the widget, or after its scroll view was dragged, is reported as `Cancelled`.
    using TouchCallback = std::function<void(TouchPhase)>;

    Widget();

    bool isTouchEnabled() const { return getTouchMode() != TouchMode::Off; }
    void setTouchEnabled(bool enabled);
    /// Widgets swallow by default.
    void setSwallowTouches(bool swallow);
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);

    void setTouchCallback(TouchCallback callback) { _touchCallback = std::move(callback); }
    /// Runs after the touch callback's `Ended`.
    void setClickCallback(NodeCallback callback) { _clickCallback = std::move(callback); }

    bool hitTest(Vec2 world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    bool isPressed() const { return _pressed; }
    /// Called when the widget is pressed, let go, enabled or disabled.
    virtual void onStateChanged() {}
    /// The area that takes touches.
    virtual Rect touchArea() const { return getBounds(); }

private:
    ScrollView* enclosingScrollView() const;
    void setPressed(bool pressed);
    void finishTouch(bool clicked);
    void report(TouchPhase phase);

    TouchCallback _touchCallback;
    NodeCallback _clickCallback;
    bool _swallow = true;
    bool _enabled = true;
    bool _pressed = false;
};

/// A container, placed by its lower-left corner, with an optional background colour. It starts with no size and with
/// touch off; `setClipping` makes it clip.
class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    void setBackgroundColor(Color color) { setAndRedraw(_background, color); }

protected:
    void draw(Renderer& renderer, const Transform& toTarget, Color color) override;

private:
    Color _background = colors::Transparent;
};

} // namespace engine
