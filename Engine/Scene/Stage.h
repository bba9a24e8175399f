#pragma once

#include "Engine/Scene/Layer.h"

#include <functional>
#include <memory>

namespace engine {

class InputDispatcher;

/// Which side of the design resolution fills the screen; the other follows the screen's shape.
enum class Fit { FixedWidth, FixedHeight };

/// Runs one scene: its time, its input and its drawing. Everything but `draw` works without a window.
class Stage {
public:
    /// The screen is a phone's, whatever the window's shape; a window of another shape shows margins.
    static constexpr Size ScreenShape{750, 1334};

    Stage();
    ~Stage();

    // For the game.

    void setDesignResolution(Size size, Fit fit);
    /// The screen in design points; world coordinates run from (0, 0) to here.
    Size getVisibleSize() const { return _visibleSize; }
    /// The part of the screen that nothing covers; on the desktop, all of it.
    Rect getSafeArea() const { return {{}, _visibleSize}; }
    /// The window's pixels to a design point.
    float getPixelScale() const { return viewport().size.width / _visibleSize.width; }

    Scene* getRunningScene() const { return _scene; }
    /// The first scene runs at once; a later one replaces the running scene at the end of the frame.
    void runScene(Scene* scene);

    void setClearColor(Color color) {
        _clearColor = color;
        redraw::request();
    }
    double getFrameInterval() const { return _frameInterval; }
    void setFrameInterval(double seconds) { _frameInterval = seconds; }

    /// Asks the host to end the program after this frame.
    void quit() { _quitRequested = true; }
    bool isQuitRequested() const { return _quitRequested; }

    // For the host.

    void setSurfaceSize(Size pixels);
    /// Where the screen lies on the surface, in pixels from its lower-left corner.
    Rect viewport() const;
    /// The world point under a pixel of the surface, counted from its upper-left corner.
    Vec2 toWorld(Vec2 pixel) const;

    void touch(TouchPhase phase, Vec2 location);
    void wheel(Vec2 location, float steps);
    void backKey();

    /// One frame: completions, actions and timers; then a pending change of scene and the frame's releases.
    void update();
    /// Forgets the time since the last frame, as after a pause.
    void skipElapsedTime();
    /// When `update` next has something to do: at once while an action runs, a change waits to be drawn or a scene
    /// to be entered; else when the first timer is due. Infinity when only input or the worker can bring a change.
    double nextUpdateTime() const;

    /// Keeps a listener for as long as it is held.
    using Listening = std::shared_ptr<const std::function<void()>>;
    /// Calls `listener` before each frame is drawn, so that what it changes shows in that frame. As frames are drawn
    /// only after a change, a listener that means to change something in a later frame asks for that frame itself.
    [[nodiscard]] Listening listenBeforeDraw(std::function<void()> listener);

    /// Whether something that the screen may show has changed since the last `draw`.
    bool needsDrawing() const { return redraw::requested(); }
    /// Draws the frame, but only where it differs from the one drawn before, and returns whether it differs at all.
    bool draw();
    /// Has the next `draw` draw everything, as after the window lost what it showed.
    void redrawAll();

    /// Stops the worker, lets go of the scene and returns to the state of a new stage.
    void shutDown();

private:
    Stage& operator=(Stage&&) noexcept;

    static void collectActive(Node& node, std::vector<Retained<Node>>& active);
    void notifyBeforeDraw();
    double findNextDue() const;
    void switchScene();

    std::unique_ptr<InputDispatcher> _input;
    Retained<Scene> _scene;
    Retained<Scene> _nextScene;
    Size _surfaceSize = ScreenShape;
    Size _visibleSize = ScreenShape;
    Color _clearColor = colors::Black;
    double _frameInterval = 1.0 / 60;
    double _lastFrameTime = 0;
    mutable double _nextDue = 0;
    mutable bool _nextDueKnown = false;
    bool _quitRequested = false;
    std::vector<std::weak_ptr<const std::function<void()>>> _beforeDraw;
};

/// The program's one stage.
Stage& stage();

} // namespace engine
