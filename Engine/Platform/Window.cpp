#include "Engine/Platform/Window.h"

#include "Engine/Platform/LeakCheck.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Scene/Stage.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

/// Leaves room for the window's frame.
constexpr float ScreenShare = 0.9F;
constexpr Size SmallestSize = Stage::ScreenShape * 0.3F;

/// What of a display the desktop leaves to windows; empty when it is not known.
Size usableRoom(int display) {
    SDL_Rect usable{};
    return SDL_GetDisplayUsableBounds(display, &usable) == 0 ? Size{usable.w, usable.h} : Size{};
}

/// The largest size of the stage's shape within `room`.
Size shapedWithin(Size room) {
    return Stage::ScreenShape *
           std::min(room.width / Stage::ScreenShape.width, room.height / Stage::ScreenShape.height);
}

/// What the display leaves to the window to the right of its left edge and below its top, frame included.
Size roomBeyondCorner(SDL_Window* window) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0)
        return {};
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right); // Leaves zeros where it knows no frame.
    return {usable.x + usable.w - x - right, usable.y + usable.h - y - bottom};
}

Size fittingSize() {
    const Size room = usableRoom(0);
    return room.empty() ? Stage::ScreenShape / 2 : shapedWithin(room * ScreenShare);
}

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

Window::Window(const std::string& title, Kind kind) {
    const bool desktop = kind == Kind::Desktop;
    // Left to itself, SDL would settle for the offscreen driver when there is no display.
    const char* displays = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, desktop ? displays : "offscreen",
                            desktop ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("cannot open a display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const Size initial = desktop ? fittingSize() : Stage::ScreenShape;
    _window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole(initial.width),
                         whole(initial.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    keepGraphicsDriverForTheLeakCheck();
    if (!_context)
        fail("OpenGL ES 3 is not available");
    SDL_SetWindowMinimumSize(_window, whole(SmallestSize.width), whole(SmallestSize.height));
    _size = size();
    // The driver takes the window's size as the context is made.
    _shownPixels = pixelSize();
    SDL_GL_SetSwapInterval(desktop ? 1 : 0);
    if (desktop)
        findCopyOfBoxes();
    SDL_StopTextInput();
}

Window::~Window() {
    close();
}

void Window::fail(const std::string& what) {
    const std::string message = what + " (" + SDL_GetError() + ")";
    close();
    throw std::runtime_error(message);
}

void Window::close() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_Quit();
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {width, height};
}

void Window::keepShape() {
    const Size now = size();
    const Size before = std::exchange(_size, now);
    const bool sizedByDesktop = (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0;
    if (sizedByDesktop || now == _insisted || before.empty() || now.empty())
        return;

    // The side that the user dragged further, for its share, decides the size.
    const Size shape = Stage::ScreenShape;
    const bool byWidth =
        std::abs(now.width - before.width) * before.height >= std::abs(now.height - before.height) * before.width;
    Size wanted = byWidth ? Size{now.width, now.width * shape.height / shape.width}
                          : Size{now.height * shape.width / shape.height, now.height};
    // Nor does it grow off the screen.
    if (const Size room = roomBeyondCorner(_window);
        !room.empty() && (wanted.width > room.width || wanted.height > room.height))
        wanted = shapedWithin(room);
    if (std::abs(wanted.width - now.width) < 1.5F && std::abs(wanted.height - now.height) < 1.5F)
        return;
    // A window manager that hands this size back again wants it; the stage then shows margins.
    _insisted = now;
    SDL_SetWindowSize(_window, whole(wanted.width), whole(wanted.height));
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Vec2 Window::toPixel(Vec2 position) const {
    return position * (pixelSize().width / std::max(size().width, 1.F));
}

void Window::setIcon(Image icon) {
    const int pitch = icon.width() * static_cast<int>(sizeof(Color));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels().data(), icon.width(), icon.height(), 32,
                                                              pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::findCopyOfBoxes() {
    // Only a context of the X library's OpenGL can copy boxes of the window, and then only where the driver offers
    // it. SDL loaded that library if it made such a context, so it is only looked for, never loaded.
    void* library = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return;
    const auto find = [library]<class Function>(const char* name, Function*& function) {
        function = reinterpret_cast<Function*>(dlsym(library, name));
        return function != nullptr;
    };
    void* (*currentContext)() = nullptr;
    void* (*currentDisplay)() = nullptr;
    unsigned long (*currentDrawable)() = nullptr;
    const char* (*extensions)(void*, int) = nullptr;
    decltype(_copyBoxes) copy = nullptr;
    if (find("glXGetCurrentContext", currentContext) && currentContext() == _context &&
        find("glXGetCurrentDisplay", currentDisplay) && find("glXGetCurrentDrawable", currentDrawable) &&
        find("glXQueryExtensionsString", extensions) && find("glXCopySubBufferMESA", copy)) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        const bool x11 = SDL_GetWindowWMInfo(_window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
        _display = currentDisplay();
        _drawable = currentDrawable();
        const char* offered = x11 && _display ? extensions(_display, 0) : nullptr;
        void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
        _geometry = xlib ? reinterpret_cast<decltype(_geometry)>(dlsym(xlib, "XGetGeometry")) : nullptr;
        if (xlib)
            dlclose(xlib);
        if (offered && _geometry &&
            std::string_view(offered).find("GLX_MESA_copy_sub_buffer") != std::string_view::npos)
            _copyBoxes = copy;
    }
    dlclose(library);
}

bool Window::present(std::span<const PixelBox> changed) {
    // The driver learns of a new size only as a frame is swapped in whole, and boxes beyond the window as it knows it
    // are an error that ends the program. So is a frame whose size the X server no longer has, while the window is
    // being resized, and SDL has not heard of it yet. A frame drawn before the driver learnt of its size may show
    // anything.
    const Size pixels = pixelSize();
    const bool sizeKnown = pixels == std::exchange(_shownPixels, pixels);
    if (_copyBoxes && sizeKnown) {
        unsigned long root = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        if (_geometry(_display, _drawable, &root, &x, &y, &width, &height, &border, &depth) != 0 &&
            static_cast<float>(width) == pixels.width && static_cast<float>(height) == pixels.height) {
            for (const PixelBox& box : changed)
                _copyBoxes(_display, _drawable, box.left, box.bottom, box.right - box.left, box.top - box.bottom);
            return true;
        }
    }
    SDL_GL_SwapWindow(_window);
    // A window that keeps its frame is swapped only while its size is not settled.
    return !_copyBoxes && sizeKnown;
}

} // namespace engine
