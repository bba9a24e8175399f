/*
 * Moves blocks round a ring of places, one per step, by swapping the ring's null entry with the
 * block after it. The timer and direct calls share the same step.
 */
#include "ModernUI/Widgets/SlidingBlocks.h"

namespace tilvaro {

using namespace engine;

SlidingBlocks::SlidingBlocks(Size blockSize, const std::function<Node*()>& makeBlock) : _blockSize(blockSize) {
    setCascadeOpacity(true);
    // The centre block stays out of the ring, so no step moves it.
    addChild(makeBlock());
    for (size_t place = 1; place < RingLength; ++place) {
        _ring[place] = makeBlock();
        _ring[place]->setPosition(centerOf(place));
        addChild(_ring[place]);
    }
}

Vec2 SlidingBlocks::centerOf(size_t place) const {
    static constexpr std::array<Vec2, RingLength> Places{
        {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}};
    return _blockSize.at(Places[place]);
}

void SlidingBlocks::enableAnimation(bool enable) {
    if (enable)
        schedule("step", StepTime, [this](float) { moveNext(); });
    else
        unschedule("step");
}

void SlidingBlocks::moveNext() {
    const size_t next = (_hole + 1) % RingLength;
    Node* block = _ring[next];
    block->stopAllActions();
    // Starts from the block's exact place, even if an earlier slide was cut short.
    block->setPosition(centerOf(next));
    block->runAction(act::easeOut(act::moveTo(StepTime, centerOf(_hole)), 0.9F));
    std::swap(_ring[_hole], _ring[next]);
    _hole = next;
}

} // namespace tilvaro
