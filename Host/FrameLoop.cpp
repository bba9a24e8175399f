#include "Host/FrameLoop.h"

#include "Engine/Base/Clock.h"
#include "Engine/Scene/Stage.h"

#include <SDL.h>

#include <atomic>
#include <csignal>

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

} // namespace

void FrameLoop::catchSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { signalled = true; });
    // Past a limit on the size of files, a write then fails as on a full disk, and the program goes on.
    std::signal(SIGXFSZ, SIG_IGN);
}

void FrameLoop::run() {
    for (waitForFrame(); !shouldEnd(); waitForFrame())
        drawFrame();
    setBackground(true);
}

void FrameLoop::waitForFrame() {
    do {
        const double wait = _background ? LongestWait : std::clamp(_nextFrame - now(), 0.0, LongestWait);
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000))))
            do
                handle(event);
            while (SDL_PollEvent(&event));
    } while (!shouldEnd() && (_background || now() < _nextFrame));
}

void FrameLoop::drawFrame() {
    _lastFrame = now();
    stage().setSurfaceSize(_window.pixelSize());
    stage().update();
    stage().draw();
    _window.present();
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
    default: break;
    }
}

void FrameLoop::handleWindowEvent(int kind) {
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
