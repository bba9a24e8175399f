#pragma once

#include "Engine/Scene/Node.h"

#include <initializer_list>

namespace engine {
class ScrollView;
}

namespace tilvaro {

/// Adds a scroll view that fills a page of that size, but for a sliver below the top bar.
engine::ScrollView* addPageList(engine::Node& page, engine::Size size);

struct StackedNode {
    engine::Node* node;
    float gapBelow; ///< As a share of the height that the nodes leave free.
};

/// Stacks nodes upwards from y = 0, whatever their anchors, and shares out the rest of `height` as the gaps.
void stackUpwards(float height, std::initializer_list<StackedNode> nodes);

} // namespace tilvaro
