#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"
#include "Engine/Base/Redraw.h"
#include "Engine/Input/Touch.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Activity;
class Renderer;

/// An element of the scene tree. Units are design points, y points up, and rotation is clockwise in degrees.
///
/// A plain node has no size and is placed by its origin. Any callback may add or remove any node: a removed node lives
/// to the end of the frame. Timers, actions and listeners sleep while the node is outside the running scene.
class Node : public Object {
public:
    Node();

    // The tree. Children are drawn by z-order, equal ones in the order they were added, negative ones behind this node.

    /// Adds `child` at the z-order it has, taking it from any former parent. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    /// Makes a node from constructor arguments and adds it: `auto* icon = add<Sprite>("icon.png");`
    template <class T, class... Arguments>
    T* add(Arguments&&... arguments) {
        T* child = make<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }
    void removeFromParent();
    void removeAllChildren();

    Node* getParent() const { return _parent; }
    /// In drawing order. Copy it before a loop that adds or removes children.
    const std::vector<Retained<Node>>& getChildren() const { return _children; }
    /// The first direct child of that name; null when there is none or it is not a T.
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    int getZOrder() const { return _zOrder; }
    /// A changed node goes in front of the siblings that already have this z-order.
    void setZOrder(int zOrder);
    float getGlobalZOrder() const { return _globalZOrder; }
    /// Above 0, lifts the node and its children over everything with a lower value, for drawing and for touches.
    void setGlobalZOrder(float zOrder) { setAndRedraw(_globalZOrder, zOrder); }

    /// Whether the node is in the running scene.
    bool isRunning() const { return _running; }

    // Geometry.

    Vec2 getPosition() const { return _position; }
    virtual void setPosition(Vec2 position) { setAndRedraw(_position, position); }
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }

    virtual Size getContentSize() const { return _contentSize; }
    virtual void setContentSize(Size size) { setAndRedraw(_contentSize, size); }

    /// The point, as shares of the size, about which the node scales and turns and by which it is placed.
    Vec2 getAnchor() const { return _anchor; }
    void setAnchor(Vec2 anchor) { setAndRedraw(_anchor, anchor); }
    /// When set, the position is that of the unscaled node's lower-left corner, whatever the anchor.
    void setPlacedByCorner(bool byCorner) { setAndRedraw(_placedByCorner, byCorner); }

    float getScale() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    void setScale(float scale) { setAndRedraw(_scale, {scale, scale}); }
    void setScale(float scaleX, float scaleY) { setAndRedraw(_scale, {scaleX, scaleY}); }
    float getRotation() const { return _rotation; }
    void setRotation(float degrees) { setAndRedraw(_rotation, degrees); }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return toWorldTransform()(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return toWorldTransform().inverse()(world); }
    /// The node's own area: from its origin to its content size.
    Rect getBounds() const { return {{}, getContentSize()}; }
    /// The upright box around the node, in its parent's coordinates.
    Rect getBoundingBox() const { return toParentTransform()(getBounds()); }

    // Appearance.

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { setAndRedraw(_visible, visible); }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;

    /// The tint, always with alpha 255: `setColor` leaves the opacity alone.
    Color getColor() const { return _color.withAlpha(255); }
    virtual void setColor(Color color) { setAndRedraw(_color, color.withAlpha(_color.a)); }
    int getOpacity() const { return _color.a; }
    virtual void setOpacity(int opacity) { setAndRedraw(_color, _color.withAlpha(std::clamp(opacity, 0, 255))); }
    /// Passes the node's opacity, with what it inherits itself, on to its children.
    void setCascadeOpacity(bool cascade) { setAndRedraw(_cascadeOpacity, cascade); }
    void setCascadeColor(bool cascade) { setAndRedraw(_cascadeColor, cascade); }

    /// Cuts the node and its children off at its bounds.
    void setClipping(bool clipping) { setAndRedraw(_clipping, clipping); }
    /// Whether this node or an ancestor cuts that point off.
    bool isClippedAt(Vec2 world) const;
    /// For a node that changes in nearly every frame: the renderer keeps pictures of what lies under and over it, so
    /// that a frame in which only it changed draws those pictures and the node, and not everything under it again.
    void setRestless(bool restless) { _restless = restless; }

    // Time.

    void runAction(const Action& action);
    void stopAllActions();
    bool hasRunningActions() const;

    /// Is told the seconds since the timer was started or last fired.
    using TimerCallback = std::function<void(float elapsed)>;
    /// Starts a repeating timer, replacing any of that key. It fires at most once a frame; at interval 0, every frame.
    void schedule(std::string_view key, float interval, TimerCallback callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    // Input. It is offered front to back, to hidden and clipped nodes too.

    TouchMode getTouchMode() const { return _touchMode; }
    void setTouchMode(TouchMode mode) { _touchMode = mode; }
    /// Returns whether the node claims the touch; if so it gets the moves and the end, for as long as it listens.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    /// Offered to the nodes that listen for touches until one returns true. Positive steps roll away from the user.
    virtual bool onWheel(Vec2 /*location*/, float /*steps*/) { return false; }
    /// Offered to every node of the running scene until one returns true.
    virtual bool onBackKey() { return false; }

protected:
    ~Node() override;

    /// Called when the node has joined the running scene, before its children. Overrides need not call the base.
    virtual void onEnter() {}
    /// Called when the node has left the running scene, after its children. Overrides need not call the base.
    virtual void onExit() {}

    /// Draws the node itself. `color` is its tint and opacity, with whatever its ancestors cascade.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/, Color /*color*/) {}

    /// The node that takes the children given to `addChild`.
    virtual Node& childContainer() { return *this; }

    /// Stores a property that drawing reads, and asks for the next frame to be drawn, even if the value stays the same.
    template <class Value>
    static void setAndRedraw(Value& member, const std::type_identity_t<Value>& value) {
        member = value;
        redraw::request();
    }

private:
    friend class Renderer;
    friend class Stage;

    Node* findChild(std::string_view name) const;
    void insertChild(Node& child);
    void enter();
    void exit();
    Activity& activity();

    Node* _parent = nullptr;
    std::vector<Retained<Node>> _children;
    std::string _name;
    std::unique_ptr<Activity> _activity;

    Vec2 _position;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    Size _contentSize;
    float _rotation = 0;
    float _globalZOrder = 0;
    int _zOrder = 0;
    Color _color = colors::White;
    TouchMode _touchMode = TouchMode::Off;

    bool _placedByCorner = false;
    bool _visible = true;
    bool _running = false;
    bool _clipping = false;
    bool _restless = false;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;
};

/// The shape of most callbacks between screens: it is told the calling node.
using NodeCallback = std::function<void(Node*)>;

} // namespace engine
