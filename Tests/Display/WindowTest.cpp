#include "Engine/Platform/Window.h"

#include "Tests/Display/XWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr unsigned long Red = 0xff0000;
constexpr unsigned long Green = 0x00ff00;
constexpr unsigned long Blue = 0x0000ff;
constexpr unsigned long Yellow = 0xffff00;
/// How long the display may take to show a change, or to tell SDL of one, on a machine that may be very busy.
constexpr auto Patience = 20s;

/// A desktop window on the X display, and that display as another client sees it.
class WindowTest : public testing::Test {
protected:
    WindowTest() : _display(XOpenDisplay(nullptr), XCloseDisplay) {}

    void SetUp() override {
        ASSERT_NE(_display, nullptr) << "the test needs an X display";
        window = std::make_unique<Window>("Test", Window::Kind::Desktop);
        SDL_PumpEvents();
        _xWindow = test::findWindowNamed(_display.get(), DefaultRootWindow(_display.get()), "Test");
        ASSERT_NE(_xWindow, 0UL);
        if (!window->keepsFrame())
            GTEST_SKIP() << "the display's OpenGL cannot copy boxes of a window";
    }

    PixelBox all() const {
        const Size pixels = window->pixelSize();
        return {0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    }

    /// Fills a box of the window's drawing, in OpenGL's pixels from the lower left.
    static void paint(const PixelBox& box, unsigned long colour) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
        const auto share = [colour](int shift) { return static_cast<float>((colour >> shift) & 0xff) / 255; };
        glClearColor(share(16), share(8), share(0), 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    /// Whether the screen shows the colour at a pixel of the window, in OpenGL's pixels from the lower left, soon.
    bool shows(int x, int y, unsigned long colour) {
        for (const auto end = std::chrono::steady_clock::now() + Patience; std::chrono::steady_clock::now() < end;) {
            XWindowAttributes attributes{};
            XGetWindowAttributes(_display.get(), _xWindow, &attributes);
            if (XImage* image =
                    XGetImage(_display.get(), _xWindow, x, attributes.height - 1 - y, 1, 1, AllPlanes, ZPixmap)) {
                const unsigned long shown = XGetPixel(image, 0, 0) & 0xffffff;
                XDestroyImage(image);
                if (shown == colour)
                    return true;
            }
            std::this_thread::sleep_for(25ms);
        }
        return false;
    }

    /// Resizes the window as the X server sees it, and leaves SDL to hear of it later.
    void resizeBehindItsBack(int width, int height) {
        XResizeWindow(_display.get(), _xWindow, width, height);
        XSync(_display.get(), False);
    }

    /// Lets SDL hear of the size the X server has given the window.
    void settle(Size pixels) {
        for (const auto end = std::chrono::steady_clock::now() + Patience;
             window->pixelSize() != pixels && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(10ms);
            SDL_PumpEvents();
        }
        ASSERT_EQ(window->pixelSize(), pixels);
    }

    std::unique_ptr<Window> window;

private:
    std::unique_ptr<Display, decltype(&XCloseDisplay)> _display;
    unsigned long _xWindow = 0;
};

TEST_F(WindowTest, AFrameIsShownByCopyingOnlyItsChangedBoxes) {
    const PixelBox whole = all();
    paint(whole, Red);
    ASSERT_TRUE(window->present({&whole, 1}));
    EXPECT_TRUE(shows(whole.right / 2, whole.top / 2, Red));

    const PixelBox changed{10, 20, 60, 50};
    const PixelBox unshown{100, 100, 140, 140};
    paint(changed, Green);
    paint(unshown, Blue);
    EXPECT_TRUE(window->present({&changed, 1}));
    EXPECT_TRUE(shows(10, 20, Green));
    EXPECT_TRUE(shows(59, 49, Green));
    EXPECT_TRUE(shows(60, 50, Red)) << "beyond the box";
    EXPECT_TRUE(shows(120, 120, Red)) << "drawn, but not among the boxes shown";
    paint(changed, Green);
    EXPECT_TRUE(window->present({&unshown, 1}));
    EXPECT_TRUE(shows(120, 120, Blue)) << "the window kept what was drawn into it";
}

TEST_F(WindowTest, AFrameOfASizeThatTheWindowNoLongerHasIsSwappedInWhole) {
    const PixelBox before = all();
    paint(before, Red);
    ASSERT_TRUE(window->present({&before, 1}));

    // Copying the boxes of a frame larger than the window would end the program.
    resizeBehindItsBack(before.right - 40, before.top - 40);
    paint(before, Green);
    EXPECT_FALSE(window->present({&before, 1})) << "SDL has not heard of the new size yet";

    settle({before.right - 40, before.top - 40});
    const PixelBox smaller = all();
    paint(smaller, Green);
    EXPECT_FALSE(window->present({&smaller, 1})) << "a frame of the new size";
    paint(smaller, Blue);
    EXPECT_TRUE(window->present({&smaller, 1}));
    EXPECT_TRUE(shows(smaller.right - 1, smaller.top - 1, Blue));
    EXPECT_TRUE(shows(0, 0, Blue));

    resizeBehindItsBack(before.right, before.top);
    settle({before.right, before.top});
    paint(before, Yellow);
    EXPECT_FALSE(window->present({&before, 1})) << "drawn into the drawing of the old size";
    paint(before, Yellow);
    EXPECT_TRUE(window->present({&before, 1}));
    for (const auto& [x, y] :
         {std::pair{0, 0}, {before.right - 1, 0}, {0, before.top - 1}, {before.right - 1, before.top - 1}})
        EXPECT_TRUE(shows(x, y, Yellow)) << x << ", " << y;
}

} // namespace
} // namespace engine
