#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Window.h"

union SDL_Event;

namespace tilvaro {

/// Runs the stage in a window: paces the frames, and turns the desktop's events into touches and life-cycle calls.
///
/// Frames keep to the stage's frame interval, but the loop sleeps through those in which nothing would happen: it
/// wakes for input, for the worker's completions and for the next timer. A frame in which nothing changed that the
/// screen shows is not drawn.
class FrameLoop {
public:
    FrameLoop(engine::Window& window, engine::Application& application) : _window(window), _application(application) {}

    /// From now on SIGINT, SIGTERM and SIGHUP end `run` as closing the window does, and SIGXFSZ is ignored.
    static void catchSignals();

    /// Returns when the program should end, with the application in the background.
    void run();

private:
    void waitForFrame();
    /// The next beat of the frame interval at which the stage has something to do; infinity if none.
    double frameDue() const;
    void runFrame();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void touch(engine::TouchPhase phase);
    void setBackground(bool background);
    /// Brings the next frame forward, however slow the loop runs.
    void wake();

    engine::Window& _window;
    engine::Application& _application;
    engine::Vec2 _pointer;
    double _lastFrame = 0;
    double _nextFrame = 0;
    bool _pressed = false;
    bool _background = false;
};

} // namespace tilvaro
