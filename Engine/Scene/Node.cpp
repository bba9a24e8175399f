/*
 * Keeps the scene tree, its running state and the transforms between nodes. A parent holds
 * references to its children, sorted by z-order, while a child has only a plain pointer back.
 * Entering and leaving the running scene spread down the tree and call hooks that may change it,
 * so loops walk over copies and check each child again. Timers and actions are passed on to an
 * `Activity`, made when the first one starts.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Actions/Activity.h"

#include <cassert>

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child may have other holders and outlive this node, so its pointer back must go.
    for (Node* child : _children)
        child->_parent = nullptr;
}

void Node::addChild(Node* child) {
    if (!child)
        return;
    assert(child != this);
    child->removeFromParent();
    Node& container = childContainer();
    container.insertChild(*child);
    if (container._running && !child->_running)
        child->enter();
}

void Node::addChild(Node* child, int zOrder) {
    if (!child)
        return;
    // The order changes only while the node is in no list, since `insertChild` searches lists that
    // must be sorted.
    child->removeFromParent();
    child->_zOrder = zOrder;
    addChild(child);
}

void Node::insertChild(Node& child) {
    redraw::request();
    child._parent = this;
    // Lands behind its equals: with orders 0, 0, 5, a new 0 goes to index 2 and is drawn after the
    // other two.
    _children.emplace(std::ranges::upper_bound(_children, child._zOrder, {}, &Node::_zOrder), &child);
}

void Node::removeFromParent() {
    Node* const parent = _parent;
    if (!parent)
        return;
    // The parent may be the last holder, and the node is still needed after the erase.
    keepForFrame();
    if (_running)
        exit();
    // An exit hook may have removed the node already, or even added it again.
    if (_parent == parent && !_running) {
        parent->_children.erase(std::ranges::find(parent->_children, this, &Retained<Node>::get));
        _parent = nullptr;
        redraw::request();
    }
}

void Node::removeAllChildren() {
    Node& container = childContainer();
    for (Node* child : std::vector(container._children))
        if (child->_parent == &container)
            child->removeFromParent();
}

Node* Node::findChild(std::string_view name) const {
    const auto& children = const_cast<Node*>(this)->childContainer()._children;
    const auto found = std::ranges::find(children, name, &Node::_name);
    return found == children.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(_zOrder, zOrder) == zOrder || !_parent)
        return;
    redraw::request();
    // Erasing may drop the last reference before the node is inserted again.
    const Retained<Node> self = this;
    _parent->_children.erase(std::ranges::find(_parent->_children, this, &Retained<Node>::get));
    _parent->insertChild(*this);
}

void Node::enter() {
    if (_activity)
        Activity::notePlanChange();
    // Set before the hook, so that a child added inside `onEnter` enters at once through
    // `addChild`; the loop then skips it.
    _running = true;
    onEnter();
    for (Node* child : std::vector(_children))
        if (_running && child->_parent == this && !child->_running)
            child->enter();
}

void Node::exit() {
    if (_activity)
        Activity::notePlanChange();
    _running = false;
    for (Node* child : std::vector(_children))
        if (!_running && child->_parent == this && child->_running)
            child->exit();
    onExit();
}

Transform Node::toParentTransform() const {
    Transform transform{{_scale.x, 0}, {0, _scale.y}, {}};
    if (_rotation != 0) {
        const Vec2 right{std::cos(toRadians(_rotation)), -std::sin(toRadians(_rotation))};
        transform.xAxis = right * _scale.x;
        transform.yAxis = right.perpendicular() * _scale.y;
    }
    const Vec2 pivot = getContentSize().at(_anchor);
    // Keeps the pivot in place under scale and rotation. At size 100 by 50, a centred anchor,
    // scale 2 and position (10, 20), the offset is (-90, -30) and the pivot lands on (10, 20).
    // Placed by its corner, the offset is (-40, -5) and the pivot lands on (60, 45), the centre of
    // the unscaled node.
    transform.offset = _position + (_placedByCorner ? pivot : Vec2{}) - transform.direction(pivot);
    return transform;
}

Transform Node::toWorldTransform() const {
    return _parent ? _parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isShown() const {
    return _visible && (!_parent || _parent->isShown());
}

bool Node::isClippedAt(Vec2 world) const {
    if (_clipping && !getBounds().contains(convertToNodeSpace(world)))
        return true;
    return _parent && _parent->isClippedAt(world);
}

Activity& Node::activity() {
    if (!_activity)
        _activity = std::make_unique<Activity>(*this);
    return *_activity;
}

void Node::runAction(const Action& action) {
    activity().run(action);
}

void Node::stopAllActions() {
    // Stopping and asking look at the pointer directly, so that they do not make an `Activity` for
    // a node without one.
    if (_activity)
        _activity->stopActions();
}

bool Node::hasRunningActions() const {
    return _activity && _activity->hasActions();
}

void Node::schedule(std::string_view key, float interval, TimerCallback callback) {
    activity().schedule(key, interval, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    activity().schedule(key, delay, false, [callback = std::move(callback)](float) { callback(); });
}

void Node::unschedule(std::string_view key) {
    if (_activity)
        _activity->unschedule(key);
}

void Node::unscheduleAll() {
    if (_activity)
        _activity->unscheduleAll();
}

bool Node::isScheduled(std::string_view key) const {
    return _activity && _activity->isScheduled(key);
}

} // namespace engine
