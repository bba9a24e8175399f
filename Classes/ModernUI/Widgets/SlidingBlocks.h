#pragma once

#include "Engine/Scene/Node.h"

#include <array>

namespace tilvaro {

/// Eight blocks and a hole on a 3 x 3 grid. At each step a block slides into the hole, which so circles the centre.
class SlidingBlocks : public engine::Node {
public:
    static constexpr float StepTime = 0.16F;

    /// `makeBlock` gives a node that is placed by its centre. The grid is centred on this node's origin.
    SlidingBlocks(engine::Size blockSize, const std::function<engine::Node*()>& makeBlock);

    void enableAnimation(bool enable);
    void moveNext();

private:
    static constexpr size_t RingLength = 8;

    engine::Vec2 centerOf(size_t place) const;

    engine::Size _blockSize;
    std::array<engine::Node*, RingLength> _ring{}; // Counter-clockwise from the lower left; null at the hole.
    size_t _hole = 0;
};

} // namespace tilvaro
