#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Rendering/Damage.h"

#include <memory>
#include <span>
#include <string>

struct SDL_Window;

namespace engine {

class Image;

/// The program's one window, with a current OpenGL ES 3 context.
class Window {
public:
    enum class Kind {
        Desktop,   ///< Of the stage's shape, as large as suits the screen, resizable.
        Offscreen, ///< Needs no display; one pixel to a point of the stage's shape.
    };

    /// Throws `std::runtime_error`, with a line fit for the user, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, Kind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In the desktop's units, which differ from pixels on high-density displays.
    Size size() const;
    Size pixelSize() const;
    /// After the window was resized, gives it the stage's shape again, led by the side that changed more. A maximised
    /// or full-screen window, or one whose size the window manager insists on, keeps its size and shows margins.
    void keepShape();
    /// The pixel at a position as mouse events give it; the two differ on high-density displays.
    Vec2 toPixel(Vec2 position) const;
    void setIcon(Image icon);
    /// Whether what is drawn into the window stays there until it is drawn again, so that a frame is shown by copying
    /// only the boxes that changed.
    bool keepsFrame() const { return _copyBoxes != nullptr; }
    /// Shows what was drawn; of a window that keeps its frame, only the boxes that changed. Returns whether the frame
    /// shows as it was drawn, at the window's settled size. While the window is being resized, a frame is swapped in
    /// whole, and may have been drawn for a size that the driver had not learnt yet; the next must then be drawn
    /// whole, and shown again.
    bool present(std::span<const PixelBox> changed);

private:
    [[noreturn]] void fail(const std::string& what);
    void findCopyOfBoxes();
    void close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Size _size;     ///< As of the latest resize.
    Size _insisted; ///< The size that the latest reshaping replaced.
    /// Copies a box of the window's drawing to the screen and leaves the drawing as it was; null where the
    /// display cannot.
    void (*_copyBoxes)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    int (*_geometry)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y, unsigned* width,
                     unsigned* height, unsigned* border, unsigned* depth) = nullptr;
    void* _display = nullptr;
    Size _shownPixels; ///< Of the frame shown last, and of the window as the driver knows it.
    unsigned long _drawable = 0;
};

} // namespace engine
