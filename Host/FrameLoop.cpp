#include "Host/FrameLoop.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Stage.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <limits>

namespace tilvaro {
namespace {

using namespace engine;

constexpr double QuickestFrame = 1.0 / 65;
/// A signal does not wake the wait for events, so no wait is longer than this.
constexpr double LongestWait = 0.125;

std::atomic<bool> signalled = false;

bool shouldEnd() {
    return signalled || stage().isQuitRequested();
}

/// Sent when the worker has finished something, so that the wait for events ends.
Uint32 completionEvent() {
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

} // namespace

void FrameLoop::catchSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { signalled = true; });
    // Past a limit on the size of files, a write then fails as on a full disk, and the program goes on.
    std::signal(SIGXFSZ, SIG_IGN);
}

void FrameLoop::run() {
    renderer().setWindowKeepsFrame(_window.keepsFrame());
    tasks::setWakeUp([type = completionEvent()] {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    });
    for (waitForFrame(); !shouldEnd(); waitForFrame())
        runFrame();
    tasks::setWakeUp({});
    setBackground(true);
}

void FrameLoop::waitForFrame() {
    // Events are always looked at before a frame, even one that is overdue.
    for (double due = frameDue(); !shouldEnd();) {
        const double wait = _background ? LongestWait : std::clamp(due - now(), 0.0, LongestWait);
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000))))
            do
                handle(event);
            while (SDL_PollEvent(&event));
        due = frameDue();
        if (!_background && now() >= due) {
            _nextFrame = due;
            return;
        }
    }
}

double FrameLoop::frameDue() const {
    const double wanted = stage().nextUpdateTime();
    if (wanted <= _nextFrame)
        return _nextFrame;
    const double interval = stage().getFrameInterval();
    if (wanted == std::numeric_limits<double>::infinity() || interval <= 0)
        return wanted;
    // The beats that it sleeps through are skipped, not moved: a timer fires on the same beat as if it had not slept.
    return _nextFrame + std::ceil((wanted - _nextFrame) / interval) * interval;
}

void FrameLoop::runFrame() {
    _lastFrame = now();
    stage().setSurfaceSize(_window.pixelSize());
    stage().update();
    // Until a frame shows as drawn at the window's settled size, each is drawn whole, though nothing else changes.
    if (stage().needsDrawing() && stage().draw() && !_window.present(renderer().frameDamage()))
        stage().redrawAll();
    // Counted from when the frame was due, so that late wake-ups do not add up.
    _nextFrame = std::max(_nextFrame + stage().getFrameInterval(), _lastFrame);
}

void FrameLoop::wake() {
    _nextFrame = std::min(_nextFrame, std::max(now(), _lastFrame + QuickestFrame));
}

void FrameLoop::handle(const SDL_Event& event) {
    const auto pointAt = [this](int x, int y) { _pointer = stage().toWorld(_window.toPixel({x, y})); };
    switch (event.type) {
    case SDL_QUIT: stage().quit(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_MOUSEMOTION:
        pointAt(event.motion.x, event.motion.y);
        touch(TouchPhase::Moved);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        pointAt(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended);
        break;
    case SDL_MOUSEWHEEL:
        stage().wheel(_pointer, event.wheel.preciseY);
        wake();
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) {
            stage().backKey();
            wake();
        }
        break;
    default: break; // The worker's completions need nothing but the end of the wait.
    }
}

void FrameLoop::handleWindowEvent(int kind) {
    // What the window showed may be gone, or no longer fit it.
    if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED || kind == SDL_WINDOWEVENT_SHOWN ||
        kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED)
        stage().redrawAll();
    else
        redraw::request();
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        touch(TouchPhase::Cancelled);
        _application.onFocusLost();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _application.onFocusGained(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: _window.keepShape(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: setBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setBackground(false); break;
    default: break;
    }
    wake();
}

void FrameLoop::touch(TouchPhase phase) {
    // The margins of a window of another shape are not part of the screen.
    const bool counts = phase == TouchPhase::Began ? Rect{{}, stage().getVisibleSize()}.contains(_pointer) : _pressed;
    if (!counts)
        return;
    _pressed = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    stage().touch(phase, _pointer);
    wake();
}

void FrameLoop::setBackground(bool background) {
    if (std::exchange(_background, background) == background)
        return;
    if (background) {
        touch(TouchPhase::Cancelled);
        _application.onBackground();
    } else {
        stage().skipElapsedTime();
        _application.onForeground();
    }
}

} // namespace tilvaro
