#pragma once

namespace engine {

/// What a host tells the program about its life. The host itself stops the frame loop while in the background.
class Application {
public:
    virtual ~Application() = default;

    /// Once, when drawing is possible. It should leave a scene running; false ends the program.
    virtual bool onLaunch() = 0;
    virtual void onFocusLost() {}
    virtual void onFocusGained() {}
    /// The window was minimised, or the program is about to end.
    virtual void onBackground() {}
    virtual void onForeground() {}
    /// Last of all, after the stage has shut down: frees what is left, so that the program could launch again.
    virtual void onTerminate() {}
};

} // namespace engine
