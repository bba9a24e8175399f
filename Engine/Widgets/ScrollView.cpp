/*
 * Scrolls an inner node behind a clipping view by a single number, the distance from the top.
 * Drags, the wheel, jumps and the glide after a release all change it through `setOffset`, which
 * moves the inner node and reports the change. A drag also samples its speed; lifting the finger
 * starts a timer that lets this speed die away and springs back what was pulled too far. A new
 * touch or a jump stops that timer.
 */
#include "Engine/Widgets/ScrollView.h"

#include "Engine/Base/Clock.h"
#include "Engine/Rendering/DrawNode.h"

namespace engine {
namespace {

constexpr std::string_view GlideTimer = "ScrollView::glide";

constexpr float DragThreshold = 12;
constexpr float WheelStep = 110;
constexpr float PullResistance = 0.4F;
constexpr double SampleTime = 0.03;
/// A finger that has rested this long flicks nothing when it lifts.
constexpr double RestTime = 0.1;

// Speeds are in points a second; the two rates are those of exponential decays.
constexpr float RestSpeed = 20;
constexpr float CatchSpeed = 300;
constexpr float TopSpeed = 6000;
constexpr float Friction = 3.5F;
constexpr float SpringRate = 16;

constexpr float BarRadius = 3;
constexpr float BarMargin = 10;
constexpr Color BarColor{80, 50, 20, 110};

} // namespace

ScrollView::ScrollView(Size size) : Panel(size) {
    auto* inner = add<Node>();
    _bar = add<DrawNode>();
    _bar->setOpacity(0);
    _inner = inner; // Only now does `addChild` lead into it.
    _inner->setCascadeOpacity(true);
    setClipping(true);
    setTouchEnabled(true);
    setInnerSize({});
}

Node& ScrollView::childContainer() {
    // Null only while the constructor runs, so that the inner node and the bar become children of
    // the view itself and the bar does not scroll along.
    return _inner ? *_inner : *this;
}

void ScrollView::setInnerSize(Size size) {
    // Kept apart from the size in use, so that a view that grows and shrinks again gets it back:
    // with 300 wanted, a view of 500 makes the content 500 high, and a later one of 200 makes it
    // 300.
    _wantedInnerSize = size;
    const Size view = Node::getContentSize();
    _inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    setOffset(std::clamp(_offset, 0.F, maxOffset()));
}

void ScrollView::setContentSize(Size size) {
    Panel::setContentSize(size);
    setInnerSize(_wantedInnerSize);
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    _bar->setVisible(enabled);
}

void ScrollView::jumpTo(float offset) {
    unschedule(GlideTimer);
    _velocity = 0;
    setOffset(std::clamp(offset, 0.F, maxOffset()));
}

float ScrollView::maxOffset() const {
    return getInnerSize().height - Node::getContentSize().height;
}

float ScrollView::overshoot() const {
    // Negative above the top, positive below the bottom, 0 in between.
    return _offset - std::clamp(_offset, 0.F, maxOffset());
}

void ScrollView::setOffset(float offset) {
    offset = _bounce ? offset : std::clamp(offset, 0.F, maxOffset());
    // The inner node's origin is at its bottom. Content 900 high in a view of 300 sits at -600
    // when at the top and at 0 when scrolled to the end.
    _inner->setPositionY(offset - maxOffset());
    if (std::exchange(_offset, offset) != offset && _scrollCallback)
        _scrollCallback();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!Panel::onTouchBegan(touch))
        return false;
    beginDrag();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    drag(touch);
    Panel::onTouchMoved(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    endDrag();
    Panel::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    endDrag();
    Panel::onTouchCancelled(touch);
}

bool ScrollView::onWheel(Vec2 location, float steps) {
    if (!isEnabled() || !hitTest(location))
        return false;
    jumpTo(_offset - steps * WheelStep);
    showScrollBar();
    return true;
}

void ScrollView::beginDrag() {
    unschedule(GlideTimer);
    // A touch that stops fast content counts as a drag from the start, and so not as a tap.
    _dragged = std::abs(std::exchange(_velocity, 0)) > CatchSpeed;
    _sampledOffset = _offset;
    _sampleTime = now();
}

void ScrollView::drag(const Touch& touch) {
    if (!_dragged && std::abs(touch.travel().y) < DragThreshold)
        return;
    // The first step is measured from where the touch began, so that the distance spent on
    // reaching the threshold is not lost.
    const Vec2 from = std::exchange(_dragged, true) ? touch.previous : touch.start;
    const float pull = convertToNodeSpace(touch.location).y - convertToNodeSpace(from).y;
    setOffset(_offset + pull * (overshoot() == 0 ? 1 : PullResistance));
    showScrollBar();

    // Speed is averaged over at least this time, so that a single uneven step does not decide it:
    // 12 points in 0.04 seconds make 300 a second.
    if (const double elapsed = now() - _sampleTime; elapsed >= SampleTime) {
        const float moved = _offset - std::exchange(_sampledOffset, _offset);
        _velocity = std::clamp(moved / static_cast<float>(elapsed), -TopSpeed, TopSpeed);
        _sampleTime = now();
    }
}

void ScrollView::endDrag() {
    if (now() - _sampleTime > RestTime)
        _velocity = 0;
    // Needed even without any speed, as the content may have to spring back. If not, the first
    // call of `glide` ends the timer.
    schedule(GlideTimer, 0, [this](float elapsed) { glide(elapsed); });
}

void ScrollView::glide(float elapsed) {
    const float beyond = overshoot();
    if (std::abs(_velocity) < RestSpeed && std::abs(beyond) < 0.5F) {
        jumpTo(_offset);
        return;
    }
    const float rate = beyond == 0 ? Friction : 2 * SpringRate;
    const float decay = std::exp(-rate * elapsed);
    // Sums up the decaying speed over the elapsed time exactly, so the path hardly depends on the
    // frame rate. At 700 points a second, friction of 3.5 allows for 200 points in all. The last
    // term closes the overshoot, by about 55% in 0.05 seconds.
    const float target = _offset + _velocity * (1 - decay) / rate - beyond * (1 - std::exp(-SpringRate * elapsed));
    setOffset(target);
    // If `setOffset` stopped at an end, the speed is dropped, and the next call finishes the
    // glide.
    _velocity = _offset == target ? _velocity * decay : 0;
    showScrollBar();
}

void ScrollView::showScrollBar() {
    _bar->clear();
    // Also keeps the division by `maxOffset()` below from being one by zero.
    if (maxOffset() <= 0)
        return;
    const Size view = getContentSize();
    const float track = view.height - 2 * BarMargin;
    // A view of 300 over content of 900 has a track of 280 and a bar of about 93. The minimum of
    // 40 keeps it visible for very long content.
    const float length = std::max(4 * BarMargin, track * view.height / getInnerSize().height);
    const float top = view.height - BarMargin - (track - length) * std::clamp(_offset / maxOffset(), 0.F, 1.F);
    const float x = view.width - 2 * BarRadius;
    _bar->drawSegment({x, top}, {x, top - length}, BarRadius, BarColor);
    _bar->setOpacity(255);
    _bar->stopAllActions();
    _bar->runAction(act::sequence({act::delay(0.5F), act::fadeOut(0.3F)}));
}

} // namespace engine
