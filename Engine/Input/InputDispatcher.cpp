/*
 * Offers touches, wheel steps and the back key to a scene's nodes from the front one backwards.
 * The start of a touch picks the claimers, and its later phases go to them alone until it ends or
 * is cancelled. The lists retain their nodes, so these stay alive even if a handler removes them
 * during the dispatch.
 */
#include "Engine/Input/InputDispatcher.h"

namespace engine {
namespace {

struct Entry {
    Node* node;
    float globalZ;
};

void listInDrawingOrder(Node& node, float inheritedZ, std::vector<Entry>& entries) {
    // A child never sorts below its parent: under a parent at 5, a child at 2 counts as 5. The
    // root starts from 0, so negative values have no effect.
    const float globalZ = std::max(inheritedZ, node.getGlobalZOrder());
    const auto& children = node.getChildren();
    auto child = children.begin();
    // Relies on the children being sorted by z-order: those below zero come before the node, the
    // rest after it.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        listInDrawingOrder(**child, globalZ, entries);
    entries.push_back({&node, globalZ});
    for (; child != children.end(); ++child)
        listInDrawingOrder(**child, globalZ, entries);
}

bool listens(const Node& node) {
    return node.isRunning() && node.getTouchMode() != TouchMode::Off;
}

} // namespace

std::vector<Retained<Node>> frontToBack(Node& root) {
    std::vector<Entry> entries;
    listInDrawingOrder(root, 0, entries);
    // Must be stable, so that nodes of equal global z keep their tree order.
    std::ranges::stable_sort(entries, {}, &Entry::globalZ);
    std::vector<Retained<Node>> nodes(entries.size());
    std::ranges::transform(entries, nodes.rbegin(), &Entry::node);
    return nodes;
}

void InputDispatcher::touch(Node& scene, TouchPhase phase, Vec2 location) {
    if (phase == TouchPhase::Began) {
        begin(scene, location);
        return;
    }
    _touch.previous = std::exchange(_touch.location, location);
    if (phase == TouchPhase::Moved)
        tell(std::vector(_claimers), &Node::onTouchMoved);
    else if (phase == TouchPhase::Ended)
        tell(std::exchange(_claimers, {}), &Node::onTouchEnded);
    else
        cancelTouch();
}

// The claimers are taken out before any handler runs, so a handler that cancels again finds none.
void InputDispatcher::cancelTouch() {
    tell(std::exchange(_claimers, {}), &Node::onTouchCancelled);
}

void InputDispatcher::begin(Node& scene, Vec2 location) {
    cancelTouch();
    _touch = {location, location, location};

    // Who starts listening during this dispatch waits for the next touch.
    std::vector<Retained<Node>> listeners = frontToBack(scene);
    std::erase_if(listeners, [](const Node* node) { return !listens(*node); });
    for (Node* node : listeners) {
        // Read before the handler runs, since that may change the mode.
        const bool swallows = node->getTouchMode() == TouchMode::Swallow;
        if (!listens(*node) || !node->onTouchBegan(_touch))
            continue;
        _claimers.emplace_back(node);
        if (swallows)
            return;
    }
}

void InputDispatcher::tell(const std::vector<Retained<Node>>& nodes, void (Node::*handler)(const Touch&)) const {
    for (Node* node : nodes)
        if (listens(*node))
            (node->*handler)(_touch);
}

void InputDispatcher::wheel(Node& scene, Vec2 location, float steps) {
    for (Node* node : frontToBack(scene))
        if (listens(*node) && node->onWheel(location, steps))
            return;
}

// Asks running nodes whatever their touch mode, until one takes the key.
void InputDispatcher::backKey(Node& scene) {
    for (Node* node : frontToBack(scene))
        if (node->isRunning() && node->onBackKey())
            return;
}

} // namespace engine
