#pragma once

#include <X11/Xlib.h>

#include <string_view>

namespace engine::test {

/// The first window named `name` below `parent` on the display, searched depth first; 0 if there is none.
inline unsigned long findWindowNamed(Display* display, unsigned long parent, std::string_view name) {
    ::Window root = 0;
    ::Window above = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root, &above, &children, &count) == 0)
        return 0;
    unsigned long found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* title = nullptr;
        if (XFetchName(display, children[i], &title) != 0 && title) {
            if (std::string_view(title) == name)
                found = children[i];
            XFree(title);
        }
        if (found == 0)
            found = findWindowNamed(display, children[i], name);
    }
    XFree(children);
    return found;
}

} // namespace engine::test
