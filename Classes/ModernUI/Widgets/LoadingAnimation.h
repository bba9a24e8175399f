#pragma once

#include "Engine/Scene/Node.h"

namespace tilvaro {

class SlidingBlocks;

/// Small white sliding blocks, centred on the node's origin, to lay over a button or panel that is busy.
class LoadingAnimation : public engine::Node {
public:
    /// It stands still until it is enabled.
    static LoadingAnimation* create() { return engine::make<LoadingAnimation>(); }
    LoadingAnimation() { setBlockSize({10, 10}); }

    void enableAnimation(bool enable);
    /// Call this before starting the animation.
    void setBlockSize(engine::Size size);

private:
    SlidingBlocks* _blocks = nullptr;
};

} // namespace tilvaro
