#pragma once

#include "Engine/Scene/Node.h"

namespace tilvaro {

/// Loads a layout file and finds its nodes. It remembers whether any was missing, so that a page need only check once.
class NodeFinder {
public:
    /// Adds the file's nodes to `parent`, laid out for `size`. An unusable file is logged, and has no nodes.
    NodeFinder(engine::Node& parent, std::string fileName, engine::Size size);

    /// The parent of the file's outermost nodes.
    const engine::Node* root() const { return _root; }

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

    std::string _fileName;
    const engine::Node* _root = nullptr;
    bool _foundAll = false;
};

} // namespace tilvaro
