#pragma once

#include "Engine/Widgets/Widget.h"

namespace engine {

class DrawNode;

/// A clipping panel whose content scrolls vertically by dragging, flicking and the mouse wheel.
/// `addChild` adds to the inner container, whose origin is the content's lower-left corner.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {});

    Node& getInnerContainer() const { return *_inner; }
    Size getInnerSize() const { return _inner->getContentSize(); }
    /// The container is never smaller than the view. Changing either size keeps the distance scrolled from the top.
    void setInnerSize(Size size);
    void setContentSize(Size size) override;

    /// Lets the content be pulled past its ends and spring back.
    void setBounce(bool bounce) { _bounce = bounce; }
    void setScrollBarEnabled(bool enabled);

    /// How far the content's top lies above the view's.
    float getScrollOffset() const { return _offset; }
    void jumpTo(float offset);
    void jumpToTop() { jumpTo(0); }
    void jumpToBottom() { jumpTo(maxOffset()); }
    void setScrollCallback(std::function<void()> callback) { _scrollCallback = std::move(callback); }

    /// Whether the latest touch has moved the content, or stopped it, and so is no tap.
    bool isDragged() const { return _dragged; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 location, float steps) override;

protected:
    Node& childContainer() override;

private:
    friend class Widget; // A widget inside that swallows a touch passes it on.

    void beginDrag();
    void drag(const Touch& touch);
    void endDrag();
    void glide(float elapsed);
    float maxOffset() const;
    float overshoot() const;
    void setOffset(float offset);
    void showScrollBar();

    Node* _inner = nullptr;
    DrawNode* _bar = nullptr;
    std::function<void()> _scrollCallback;
    Size _wantedInnerSize;
    float _offset = 0;
    float _velocity = 0;
    float _sampledOffset = 0;
    double _sampleTime = 0;
    bool _bounce = false;
    bool _dragged = false;
};

} // namespace engine
