#pragma once

#include "XUI/Interface/IBackgroundLayer.h"
#include "XUI/Interface/IXForegroundLayer.h"
#include "XUI/Interface/IXTopbar.h"

namespace engine {
class Sprite;
}

// What the paper look lays over and under its game page: a desk of paper under a soft light, the shadow of something
// hanging above it, and a top bar of round paper buttons.

namespace tilvaro {

/// Light grained paper over the whole screen, with the shadow of something beyond its lower right.
class BackgroundPaper : public IBackgroundLayer {
public:
    bool init();
};

/// The shadow of a leaf hanging over the top left of the screen, which sways slowly.
class ForegroundPaper : public IXForegroundLayer {
public:
    /// The sway turns back beyond this, in degrees.
    static constexpr float SwayReach = 5;
    static constexpr float SwayInterval = 1 / 30.F;

    bool init();

    float getSwayAngle() const { return _swayAngle; }
    /// Degrees a step; its sign is the way the shadow is swaying. Shared by all, so a new page sways on the same way.
    static float getSwayStep() { return _swayStep; }

private:
    void run_timer(float elapsed);

    static inline float _swayStep = 0.028F;
    engine::Sprite* _shadow = nullptr;
    float _swayAngle = 0;
};

/// Round paper buttons for back, the settings pop-up and sharing, and the title in the paper look's title font.
class TopbarPaper : public IXTopbar {
protected:
    void initUI() override;
};

} // namespace tilvaro
