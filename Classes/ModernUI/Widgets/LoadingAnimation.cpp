/*
 * Holds one set of sliding white squares and builds a new set whenever the block size changes.
 */
#include "ModernUI/Widgets/LoadingAnimation.h"

#include "Engine/Rendering/DrawNode.h"
#include "ModernUI/Widgets/SlidingBlocks.h"

namespace tilvaro {

using namespace engine;

void LoadingAnimation::enableAnimation(bool enable) {
    _blocks->enableAnimation(enable);
}

void LoadingAnimation::setBlockSize(Size size) {
    // Both insets come from the width: a 10 by 10 block gets 0.7 on each side, leaving a square of
    // 8.6.
    const float inset = 0.07F * size.width;
    const Size square = size - Size{inset, inset} * 2;

    removeAllChildren();
    _blocks = add<SlidingBlocks>(size, [square] {
        auto* block = make<DrawNode>();
        block->drawSolidRect({-square.center(), square}, colors::White);
        return block;
    });
}

} // namespace tilvaro
