/*
 * Sizes a page's list and spreads nodes over a given height.
 */
#include "ModernUI/Widgets/PageLayout.h"

#include "Engine/Widgets/ScrollView.h"

namespace tilvaro {

using namespace engine;

ScrollView* addPageList(Node& page, Size size) {
    constexpr float TopGap = 0.0123F;
    auto* list = page.add<ScrollView>(Size{size.width, (1 - TopGap) * size.height});
    list->setBounce(true);
    return list;
}

void stackUpwards(float height, std::initializer_list<StackedNode> nodes) {
    float freeHeight = height;
    for (const StackedNode& stacked : nodes)
        freeHeight -= stacked.node->getBoundingBox().size.height;

    float top = 0;
    for (const auto& [node, gapBelow] : nodes) {
        const float bottom = top + gapBelow * freeHeight;
        // Moves the node by the distance its box is off, so the anchor doesn't matter. For height
        // 100, nodes 20 and 30 high and gaps of 0.2 and 0.4, they span 10 to 30 and 50 to 80.
        node->setPositionY(node->getPosition().y + bottom - node->getBoundingBox().minY());
        top = node->getBoundingBox().maxY();
    }
}

} // namespace tilvaro
