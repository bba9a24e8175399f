#pragma once

#include "Engine/Base/Clock.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Scene/Stage.h"

#include <filesystem>

namespace engine::test {

/// A directory that is removed with all it holds.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Runs the real engine without a display, on a clock that moves only when told, with a fresh writable directory.
/// The surface is 750 x 1334 pixels. Frames are drawn only on request, as the software renderer is slow.
class Harness : private Clock {
public:
    static constexpr double FrameTime = 1.0 / 60;

    Harness();
    ~Harness() override;

    /// The one offscreen window that all tests of a process draw into.
    static Window& window();

    /// The running scene; an empty one is started if there is none.
    Scene& scene();

    void step(int frames = 1);
    /// One frame that lasts this long.
    void stepBy(double seconds);
    /// Steps frames until that much time has passed.
    void advance(double seconds);
    /// Steps frames until `done` holds; false after `limit` seconds. Time spent waiting for the worker is not counted.
    bool runUntil(const std::function<bool()>& done, double limit = 10);

    // Input goes through the real dispatch, with a frame after each event. Points are in world coordinates.

    void press(Vec2 location);
    void moveTo(Vec2 location);
    void release();
    void tap(Vec2 location);
    /// Taps the centre of the node; a null node fails the test.
    void tap(const Node* node);
    /// Ends at rest, so that nothing is flicked.
    void drag(Vec2 from, Vec2 to, int steps = 8);
    void back();

    static Vec2 centerOf(const Node& node);

    /// The nodes that are shown, with their centre on the screen and not clipped, front to back.
    std::vector<Node*> shownNodes();
    template <class T>
    std::vector<T*> findAll() {
        std::vector<T*> found;
        for (Node* node : shownNodes())
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        return found;
    }
    /// Each of these gives the front-most shown match, or null.
    template <class T>
    T* find() {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }
    Node* findByName(std::string_view name);
    Node* findByText(std::string_view text);
    /// The texts of the shown labels, front to back.
    std::vector<std::string> shownTexts();

    /// Draws a frame and returns the number of draw calls it took.
    int draw();
    Image screenshot();
    /// The colour on the screen at a world point.
    Color pixelAt(Vec2 location);
    /// Writes "<name>.png" into the folder named by TILVARO_SCREENSHOTS; without that variable it only draws.
    void saveScreenshot(const std::string& name);

    /// What the program has logged so far.
    std::vector<std::string> logLines() const;

private:
    double seconds() const override { return _time; }

    struct Log;

    TemporaryDirectory _directory;
    std::shared_ptr<Log> _log;
    double _time = 1000;
    Vec2 _pointer;
};

} // namespace engine::test
