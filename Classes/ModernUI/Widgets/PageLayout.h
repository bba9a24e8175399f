#pragma once

#include "Engine/Scene/Node.h"

#include <initializer_list>

namespace engine {
class Layout;
class ScrollView;
} // namespace engine

namespace tilvaro {

/// Adds the nodes of a layout file to `parent`, laid out for `size`. Null, and logged, when the file is unusable.
engine::Layout* addLayout(engine::Node& parent, const std::string& fileName, engine::Size size);

/// Adds a scroll view that fills a page of that size, but for a sliver below the top bar.
engine::ScrollView* addPageList(engine::Node& page, engine::Size size);

/// Finds the nodes of a layout, and remembers whether any was missing, so that a page need only check once.
class NodeFinder {
public:
    /// The direct child of that name and type. Null, and logged, when there is none; null too without a parent.
    template <class T = engine::Node>
    T* child(const engine::Node* parent, std::string_view name) {
        T* found = parent ? parent->getChildByName<T>(name) : nullptr;
        if (!found)
            reportMissing(name);
        return found;
    }

    bool foundAll() const { return _foundAll; }

private:
    void reportMissing(std::string_view name);

    bool _foundAll = true;
};

struct StackedNode {
    engine::Node* node;
    float gapBelow; ///< As a share of the height that the nodes leave free.
};

/// Stacks nodes upwards from y = 0, whatever their anchors, and shares out the rest of `height` as the gaps.
void stackUpwards(float height, std::initializer_list<StackedNode> nodes);

} // namespace tilvaro
