/*
 * Runs one scene frame by frame. `update` reads the clock, delivers finished tasks, advances the
 * activities found in the scene's tree, then enters a waiting scene and releases the frame's
 * objects; `draw` calls the listeners and renders the result. Input goes to the running scene and
 * is dropped while there is none. Changes raise a shared redraw request, which `draw` clears and
 * `nextUpdateTime` reads, together with a due time that is cached until the next update, change of
 * scene or change of plan.
 */
#include "Engine/Scene/Stage.h"

#include "Engine/Actions/Activity.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Input/InputDispatcher.h"
#include "Engine/Rendering/Renderer.h"

#include <limits>

namespace engine {

Stage& stage() {
    // Never destroyed: by the end of the program the statics that its nodes rely on may be gone.
    static Stage& instance = *new Stage;
    return instance;
}

Stage::Stage() : _input(std::make_unique<InputDispatcher>()) {}

Stage::~Stage() = default;

Stage& Stage::operator=(Stage&&) noexcept = default;

void Stage::setDesignResolution(Size size, Fit fit) {
    // The fixed side keeps its design length and the other follows `ScreenShape`: a width of 640
    // gives 640 / 750 = 0.853, so the visible size is 640 by about 1138.
    const float scale = fit == Fit::FixedWidth ? size.width / ScreenShape.width : size.height / ScreenShape.height;
    _visibleSize = ScreenShape * scale;
    redraw::request();
}

void Stage::setSurfaceSize(Size pixels) {
    if (std::exchange(_surfaceSize, pixels) != pixels)
        redraw::request();
}

void Stage::runScene(Scene* scene) {
    _nextScene = scene;
    if (!_scene) {
        // Without this the first frame would get the whole time since the last update, or since
        // the clock's zero, as one step.
        skipElapsedTime();
        switchScene();
    }
}

void Stage::switchScene() {
    redraw::request();
    _nextDueKnown = false;
    // The touch ends while the old scene is still the running one, before it exits.
    _input->cancelTouch();
    if (_scene) {
        _scene->exit();
        _scene->keepForFrame();
    }
    // `_nextScene` is emptied before `enter`, so a `runScene` called from there is not lost: it
    // waits for the next `update`.
    _scene = std::exchange(_nextScene, nullptr);
    if (_scene)
        _scene->enter();
}

Rect Stage::viewport() const {
    // The smaller scale lets the whole screen fit. A surface of 1000 by 1334 has scales 1.33 and
    // 1, so the screen is 750 by 1334 with 125 pixels of margin on the left and right.
    const float scale = std::min(_surfaceSize.width / ScreenShape.width, _surfaceSize.height / ScreenShape.height);
    const Size size{std::round(ScreenShape.width * scale), std::round(ScreenShape.height * scale)};
    const Vec2 margin = (_surfaceSize - size).center();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

Vec2 Stage::toWorld(Vec2 pixel) const {
    const Rect view = viewport();
    // Pixels count down from the top and the viewport counts up from the bottom, so y is flipped
    // before the origin is taken off. A pixel in the margins gives a point outside the visible
    // size.
    const Vec2 inView = Vec2{pixel.x, _surfaceSize.height - pixel.y} - view.origin;
    return _visibleSize.at({inView.x / view.size.width, inView.y / view.size.height});
}

void Stage::touch(TouchPhase phase, Vec2 location) {
    if (_scene)
        _input->touch(*_scene, phase, location);
}

void Stage::wheel(Vec2 location, float steps) {
    if (_scene)
        InputDispatcher::wheel(*_scene, location, steps);
}

void Stage::backKey() {
    // The key may open or close a window, which a finger that is still down must not act behind.
    _input->cancelTouch();
    if (_scene)
        InputDispatcher::backKey(*_scene);
}

void Stage::update() {
    const double time = now();
    const Frame frame{time, time - std::exchange(_lastFrameTime, time)};
    tasks::deliver();

    std::vector<Retained<Node>> active;
    // Advancing an activity may change the tree, so the nodes are gathered first and held until
    // all have had their turn.
    if (_scene)
        collectActive(*_scene, active);
    for (Node* node : active)
        node->_activity->advance(frame);

    // The change waits until the activities are done, so that one frame does not advance parts of
    // two scenes.
    if (_nextScene)
        switchScene();
    Object::releaseFrame();
    textures::endFrame();
    _nextDueKnown = false;
}

void Stage::collectActive(Node& node, std::vector<Retained<Node>>& active) {
    if (node._activity && !node._activity->idle())
        active.emplace_back(&node);
    for (Node* child : node._children)
        collectActive(*child, active);
}

void Stage::skipElapsedTime() {
    _nextDueKnown = false;
    _lastFrameTime = now();
}

double Stage::nextUpdateTime() const {
    if (redraw::requested() || _nextScene || tasks::hasDeliveries())
        return -std::numeric_limits<double>::infinity();
    // Between updates, only a new action or timer brings the time forward.
    if (Activity::takePlanChange() || !_nextDueKnown) {
        // Walking the whole tree is kept for when the plan changed or the cached time was dropped.
        _nextDue = findNextDue();
        _nextDueKnown = true;
    }
    return _nextDue;
}

double Stage::findNextDue() const {
    double due = std::numeric_limits<double>::infinity();
    // A lambda cannot name itself, so it receives itself as `self` to recurse.
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (node._activity)
            due = std::min(due, node._activity->nextDue(_lastFrameTime));
        for (const Node* child : node._children)
            self(self, *child);
    };
    if (_scene)
        visit(visit, *_scene);
    return due;
}

Stage::Listening Stage::listenBeforeDraw(std::function<void()> listener) {
    // The caller gets the only lasting owner and the stage keeps a weak pointer, so dropping the
    // result ends the listening.
    auto held = std::make_shared<const std::function<void()>>(std::move(listener));
    _beforeDraw.emplace_back(held);
    return held;
}

void Stage::notifyBeforeDraw() {
    std::erase_if(_beforeDraw, [](const auto& listener) { return listener.expired(); });
    // A listener may add or drop listeners, itself included, while it is called.
    for (const auto& listener : std::vector(_beforeDraw))
        if (const Listening held = listener.lock())
            (*held)();
}

bool Stage::draw() {
    notifyBeforeDraw();
    const Surface surface{.viewport = viewport(), .size = _visibleSize};
    const bool drawn = renderer().renderFrame(_scene, _scene ? _scene->toParentTransform() : Transform{}, surface,
                                              _surfaceSize, _clearColor);
    // Cleared after the listeners and the rendering, so a request that a listener makes for this
    // same frame does not cause another one.
    redraw::done();
    return drawn;
}

void Stage::redrawAll() {
    renderer().forgetFrame();
    redraw::request();
}

void Stage::shutDown() {
    // With no next scene, `switchScene` only leaves the running one. The release further down then
    // comes after the old scene was kept for the frame.
    _nextScene = nullptr;
    switchScene();
    tasks::shutDown();
    textures::forgetAll();
    Object::releaseFrame();
    *this = Stage();
}

} // namespace engine
