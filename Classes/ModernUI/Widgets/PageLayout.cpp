#include "ModernUI/Widgets/PageLayout.h"

#include "Core/Texts/CSBFileDataMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Widgets/Layout.h"
#include "Engine/Widgets/ScrollView.h"

namespace tilvaro {

using namespace engine;

Layout* addLayout(Node& parent, const std::string& fileName, Size size) {
    Layout* layout = Layout::load(CSBFileDataMgr::getInstance()->getFileData(fileName), fileName);
    if (layout) {
        layout->setContentSize(size);
        layout->doLayout();
        parent.addChild(layout);
    }
    return layout;
}

ScrollView* addPageList(Node& page, Size size) {
    constexpr float TopGap = 0.0123F;
    auto* list = page.add<ScrollView>(Size{size.width, (1 - TopGap) * size.height});
    list->setBounce(true);
    return list;
}

void NodeFinder::reportMissing(std::string_view name) {
    if (std::exchange(_foundAll, false))
        logError("A layout lacks its node ", name);
}

void stackUpwards(float height, std::initializer_list<StackedNode> nodes) {
    float freeHeight = height;
    for (const StackedNode& stacked : nodes)
        freeHeight -= stacked.node->getBoundingBox().size.height;

    float top = 0;
    for (const auto& [node, gapBelow] : nodes) {
        const float bottom = top + gapBelow * freeHeight;
        node->setPositionY(node->getPosition().y + bottom - node->getBoundingBox().minY());
        top = node->getBoundingBox().maxY();
    }
}

} // namespace tilvaro
