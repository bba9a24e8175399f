#pragma once

#include <cstdint>

/// Whether the screen needs drawing. Everything that can change what a frame shows reports it here: a node's property,
/// its children, a text, a picture's pixels, a shader's values, a step of an action. A frame without such a report is
/// not drawn. Main thread only.
namespace engine::redraw {
namespace detail {
inline bool requested = true;
} // namespace detail

/// Notes a change that the screen may show.
inline void request() {
    detail::requested = true;
}

/// Whether anything was noted since the stage last drew.
inline bool requested() {
    return detail::requested;
}

/// The stage calls this once it has drawn what was noted.
inline void done() {
    detail::requested = false;
}

/// A number that no earlier call gave, for a picture or shader to tell apart each state of its contents.
inline uint64_t newStamp() {
    static uint64_t last = 0;
    return ++last;
}

} // namespace engine::redraw
