#pragma once

#include "ClassicUI/Widgets/IPage.h"
#include "Engine/Scene/Layer.h"

#include <functional>

namespace tilvaro {

/// Turns a touch that begins at the left or right edge of the screen into swipes for the pages. It shares the touches
/// that it claims, so whatever lies under the edge still gets them.
class SideSlideSupportLayer : public engine::Layer {
public:
    /// Told the edge, and a distance or a place along the screen's width.
    using SlideCallback = std::function<void(SideSlideDirection, float)>;

    /// A touch that begins this close to an edge is a swipe from it.
    static constexpr float EdgeWidth = 30;
    /// A swipe quicker than this that travels further than `EdgeWidth` is a flick.
    static constexpr double FlickTime = 0.2;

    static SideSlideSupportLayer* create() { return engine::create<SideSlideSupportLayer>(); }

    /// Touch is on.
    bool init();

    /// `slided`: a flick, told 0; `sliding`: each move, told where the finger is; `ended`: the end of a slower swipe,
    /// told where the finger let go.
    void setSlideCallback(SlideCallback slided, SlideCallback sliding, SlideCallback ended);
    /// The second argument is for the shape of the other touch layers' calls.
    void enableTouch(bool enable, bool /*swallow*/);
    bool isTouchEnabled() const { return getTouchMode() != engine::TouchMode::Off; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Size _visibleSize;
    double _startTime = 0;
    SideSlideDirection _direction = SideSlideDirection::Left;
    SlideCallback _slided;
    SlideCallback _sliding;
    SlideCallback _ended;
};

} // namespace tilvaro
