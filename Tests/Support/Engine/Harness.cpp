/*
 * Stands in for the platform around the engine: it supplies the clock, sends touches and reads the
 * screen back. Time moves in stepBy alone, where the other methods that run frames end up, so a
 * test decides how much of it passes. Lookups take the running scene from front to back, and
 * pixels are read right after a draw. The window is shared by the process, while the clock, log
 * sink and directory are handed to the engine on construction and withdrawn on destruction.
 */
#include "Tests/Support/Engine/Harness.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Input/InputDispatcher.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Text/GlyphCache.h"
#include "Engine/Text/Label.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <mutex>

namespace engine::test {

/// One context serves all tests of a process, since shaders outlive any one of them. It is never closed; this keeps it
/// in reach, so that the leak checker of the sanitizer builds does not count it.
Window* sharedWindow = nullptr;

namespace {

using namespace std::chrono_literals;

/// Only so that a worker that hangs fails its test.
constexpr auto WorkerPatience = 240s;

Window& openWindow() {
    if (!sharedWindow)
        sharedWindow = new Window("Test", Window::Kind::Offscreen);
    return *sharedWindow;
}

template <class Test>
Node* firstOf(const std::vector<Node*>& nodes, Test test) {
    // The nodes come front to back, so the first match is the front-most.
    const auto found = std::ranges::find_if(nodes, test);
    return found == nodes.end() ? nullptr : *found;
}

} // namespace

TemporaryDirectory::TemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "tilvaro-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    _path = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

struct Harness::Log {
    std::mutex mutex;
    std::vector<std::string> lines;
};

Harness::Harness() : _log(std::make_shared<Log>()) {
    openWindow();
    // As in a process of its own, so that how the glyphs lie on their pages, and so how many draw calls a text takes,
    // does not depend on the tests that ran before.
    forgetGlyphs();
    setClock(this);
    files::setWritableDirectory(_directory.path());
    // The sink shares ownership of the log, so the log lives as long as the sink does. The lock is
    // for lines logged from other threads.
    setLogSink([log = _log](std::string_view line) {
        const std::lock_guard lock(log->mutex);
        std::cerr << log->lines.emplace_back(line) << '\n';
    });
    // The harness clock starts at 1000, and the jump from the previous clock must not count as
    // time passed.
    stage().skipElapsedTime();
}

Harness::~Harness() {
    // The stage goes first, while clock, files and log are still in place. The clock is this
    // object, so the engine must let go of it before the harness is gone.
    stage().shutDown();
    setLogSink({});
    files::setSearchPaths({});
    files::setWritableDirectory({});
    setClock(nullptr);
}

Window& Harness::window() {
    return openWindow();
}

Scene& Harness::scene() {
    if (!stage().getRunningScene())
        stage().runScene(make<Scene>());
    return *stage().getRunningScene();
}

void Harness::step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        stepBy(FrameTime);
}

void Harness::stepBy(double seconds) {
    // Time moves first, so that the frame already sees it.
    _time += seconds;
    stage().update();
}

void Harness::advance(double seconds) {
    // Rounds up to whole frames. The small amount taken off keeps rounding errors from adding one:
    // 0.15 seconds are 9 frames even if the division gives slightly more, and 0.16 seconds are 10.
    step(static_cast<int>(std::ceil(seconds / FrameTime - 1e-3)));
}

bool Harness::runUntil(const std::function<bool()>& done, double limit) {
    const auto deadline = std::chrono::steady_clock::now() + WorkerPatience;
    // A condition that already holds costs no frame. The limit counts frame time and the deadline
    // real time: while the worker is busy the clock stands still, until there is something to
    // deliver.
    for (const double end = _time + limit; !done(); step()) {
        if (_time >= end)
            return false;
        while (tasks::busy() && !tasks::waitForDelivery(10ms))
            if (std::chrono::steady_clock::now() > deadline)
                return false;
    }
    return true;
}

void Harness::press(Vec2 location) {
    // The location is kept, as release ends the touch where the pointer was last.
    stage().touch(TouchPhase::Began, _pointer = location);
    step();
}

void Harness::moveTo(Vec2 location) {
    stage().touch(TouchPhase::Moved, _pointer = location);
    step();
}

void Harness::release() {
    stage().touch(TouchPhase::Ended, _pointer);
    step();
}

void Harness::tap(Vec2 location) {
    press(location);
    release();
}

void Harness::tap(const Node* node) {
    // ASSERT_NE leaves this function but not the test, which goes on after the failure.
    ASSERT_NE(node, nullptr) << "There is nothing to tap. Shown: " << testing::PrintToString(shownTexts());
    tap(centerOf(*node));
}

void Harness::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    // Starts at 1, since press has already touched the start. From 0 to 80 in 8 steps, the moves
    // go to 10, 20 and so on up to 80.
    for (int i = 1; i <= steps; ++i)
        moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    advance(0.15);
    release();
}

void Harness::back() {
    stage().backKey();
    step();
}

Vec2 Harness::centerOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

std::vector<Node*> Harness::shownNodes() {
    const Rect screen{{}, stage().getVisibleSize()};
    std::vector<Node*> shown;
    // The centre alone decides: a node that is partly on the screen is left out if its centre is
    // not.
    for (Node* node : frontToBack(scene()))
        if (node->isShown())
            if (const Vec2 center = centerOf(*node); screen.contains(center) && !node->isClippedAt(center))
                shown.push_back(node);
    return shown;
}

Node* Harness::findByName(std::string_view name) {
    return firstOf(shownNodes(), [name](const Node* node) { return node->getName() == name; });
}

Node* Harness::findByText(std::string_view text) {
    return firstOf(shownNodes(), [text](const Node* node) {
        const auto* label = dynamic_cast<const Label*>(node);
        return label && label->getText() == text;
    });
}

std::vector<std::string> Harness::shownTexts() {
    std::vector<std::string> texts;
    for (const Label* label : findAll<Label>())
        if (!label->getText().empty())
            texts.push_back(label->getText());
    return texts;
}

int Harness::draw() {
    // Makes sure that there is a scene to draw.
    scene();
    stage().draw();
    return renderer().drawCallCount();
}

Image Harness::screenshot() {
    draw();
    return Renderer::read({.viewport = stage().viewport()});
}

Color Harness::pixelAt(Vec2 location) {
    draw();
    // Scale and viewport offset turn the world point into pixels, and rounding down picks the
    // pixel that holds it.
    const Vec2 pixel = stage().viewport().origin + location * stage().getPixelScale();
    return Renderer::read({.viewport = {std::floor(pixel.x), std::floor(pixel.y), 1, 1}}).at(0, 0);
}

void Harness::saveScreenshot(const std::string& name) {
    const char* folder = std::getenv("TILVARO_SCREENSHOTS");
    if (!folder) {
        draw();
        return;
    }
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(screenshot().save(std::filesystem::path(folder) / (name + ".png")));
}

std::vector<std::string> Harness::logLines() const {
    const std::lock_guard lock(_log->mutex);
    return _log->lines;
}

} // namespace engine::test
