#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Stage.h"
#include "Host/FrameLoop.h"
#include "Tests/Display/XWindow.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using tilvaro::FrameLoop;

/// How long a step may wait for what it awaits, on a machine that may be very busy.
constexpr double Patience = 30;
constexpr float Tick = 0.02F;

constexpr Color Grey{90, 90, 90};
constexpr Color Blue{20, 40, 200};
constexpr Color Green{30, 200, 60};
constexpr unsigned long Red = 0xff0000;

class Idle : public Application {
public:
    bool onLaunch() override { return true; }
};

/// Something to do in the loop's frames, and what must then show.
struct Step {
    std::string what;
    /// Called before each frame until it holds.
    std::function<bool()> done;
};

/// Runs the steps one after the other, each until it holds, between the frames of the loop; then ends the loop.
class Script : public Node {
public:
    explicit Script(std::vector<Step> steps) : _steps(std::move(steps)) {
        schedule("next", Tick, [this](float elapsed) { advance(elapsed); });
    }

private:
    void advance(float elapsed) {
        if (_current == _steps.size())
            return;
        if (_steps[_current].done()) {
            ++_current;
            _waited = 0;
        } else if ((_waited += elapsed) > Patience) {
            ADD_FAILURE() << "gave up on: " << _steps[_current].what;
            _current = _steps.size();
        }
        if (_current == _steps.size())
            stage().quit();
    }

    std::vector<Step> _steps;
    size_t _current = 0;
    double _waited = 0;
};

/// The desktop program's frame loop in a real window on the X display, with a grey scene and a blue block on it, and
/// that display as another client sees it.
///
/// The renderer keeps what it made in the context that it first drew with, so all tests of this program share one
/// window, which stays open.
class ShownFrameTest : public testing::Test {
protected:
    ShownFrameTest() : _display(XOpenDisplay(nullptr), XCloseDisplay) {}

    void SetUp() override {
        ASSERT_NE(_display, nullptr) << "the test needs an X display";
        static Window* const shared = new Window("Test", Window::Kind::Desktop);
        window = shared;
        SDL_PumpEvents();
        _xWindow = test::findWindowNamed(_display.get(), DefaultRootWindow(_display.get()), "Test");
        ASSERT_NE(_xWindow, 0UL);
        stage().runScene(make<Scene>());
        stage().getRunningScene()->add<ColorLayer>(Grey);
        block = stage().getRunningScene()->add<ColorLayer>(Blue, Size{201, 150});
        block->setPosition({103.3F, 402.6F});
    }

    void TearDown() override { stage().shutDown(); }

    /// Runs the loop through the steps, and returns when they are done or one gave up.
    void run(std::vector<Step> steps) {
        stage().getRunningScene()->add<Script>(std::move(steps));
        Idle application;
        FrameLoop(*window, application).run();
    }

    /// Whether the screen shows all that the window's drawing holds: what was drawn into a window that keeps its frame.
    bool showsTheDrawing() {
        const Size pixels = window->pixelSize();
        const int width = static_cast<int>(pixels.width);
        const int height = static_cast<int>(pixels.height);
        const Image drawn = Renderer::read({.viewport = {0, 0, pixels.width, pixels.height}});
        XImage* shown = screen(0, 0, width, height);
        if (!shown)
            return false;
        bool same = true;
        for (int y = 0; y < height && same; ++y)
            for (int x = 0; x < width && same; ++x) {
                const Color pixel = drawn.at(x, y);
                same = (XGetPixel(shown, x, y) & 0xffffff) ==
                       ((static_cast<unsigned long>(pixel.r) << 16) | (pixel.g << 8) | pixel.b);
            }
        XDestroyImage(shown);
        return same;
    }

    /// Whether the screen shows the colour at a pixel of the window, counted from its upper left.
    bool shows(int x, int y, unsigned long colour) {
        XImage* shown = screen(x, y, 1, 1);
        if (!shown)
            return false;
        const bool same = (XGetPixel(shown, 0, 0) & 0xffffff) == colour;
        XDestroyImage(shown);
        return same;
    }

    /// What the screen shows of a part of the window, counted from its upper left: whatever lies over it included.
    XImage* screen(int x, int y, int width, int height) {
        const ::Window root = DefaultRootWindow(_display.get());
        int left = 0;
        int top = 0;
        ::Window child = 0;
        XTranslateCoordinates(_display.get(), _xWindow, root, x, y, &left, &top, &child);
        return XGetImage(_display.get(), root, left, top, static_cast<unsigned>(width), static_cast<unsigned>(height),
                         AllPlanes, ZPixmap);
    }

    /// Lays a window of another client over the upper left of the game's window, or takes it away again.
    void cover(bool covered) {
        if (covered) {
            const Size pixels = window->pixelSize();
            int left = 0;
            int top = 0;
            ::Window child = 0;
            const ::Window root = DefaultRootWindow(_display.get());
            XTranslateCoordinates(_display.get(), _xWindow, root, 0, 0, &left, &top, &child);
            _cover = XCreateSimpleWindow(_display.get(), root, left, top, static_cast<unsigned>(pixels.width / 2),
                                         static_cast<unsigned>(pixels.height / 2), 0, 0, Red);
            XMapRaised(_display.get(), _cover);
        } else {
            XDestroyWindow(_display.get(), std::exchange(_cover, 0));
        }
        XSync(_display.get(), False);
    }

    Window* window = nullptr;
    ColorLayer* block = nullptr;

private:
    std::unique_ptr<Display, decltype(&XCloseDisplay)> _display;
    unsigned long _xWindow = 0;
    unsigned long _cover = 0;
};

TEST_F(ShownFrameTest, APartialFrameShowsAllThatItChanged) {
    if (!window->keepsFrame())
        GTEST_SKIP() << "the display's OpenGL cannot copy boxes of a window, so every frame is shown whole";
    bool partial = false;
    run({{"the first frame", [this] { return showsTheDrawing(); }},
         {"a change of colour",
          [this] {
              block->setColor(Green);
              return true;
          }},
         {"the changed frame, to its edges", [this, &partial] {
              // Only the block changed: the frame is drawn and shown in part.
              const std::span<const PixelBox> damage = renderer().frameDamage();
              const Size pixels = window->pixelSize();
              partial = partial || (damage.size() == 1 && damage[0].area() < pixels.width * pixels.height / 4);
              return showsTheDrawing();
          }}});
    EXPECT_TRUE(partial);
}

TEST_F(ShownFrameTest, AWindowUncoveredIsDrawnAgainWhole) {
    if (!window->keepsFrame())
        GTEST_SKIP() << "the display's OpenGL cannot copy boxes of a window";
    run({{"the first frame", [this] { return showsTheDrawing(); }},
         {"another window over it",
          [this] {
              cover(true);
              return true;
          }},
         {"the other window", [this] { return shows(0, 0, Red); }},
         {"the other window gone",
          [this] {
              cover(false);
              return true;
          }},
         {"the frame again, where the other window lay", [this] { return showsTheDrawing(); }}});
}

} // namespace
} // namespace engine
