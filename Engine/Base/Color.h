#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and opacity, 0..255 each, not premultiplied.
struct Color {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(static_cast<uint8_t>(red)),
          g(static_cast<uint8_t>(green)),
          b(static_cast<uint8_t>(blue)),
          a(static_cast<uint8_t>(alpha)) {}

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }

    /// Channel by channel, as tinting does.
    constexpr Color operator*(Color tint) const {
        return {r * tint.r / 255, g * tint.g / 255, b * tint.b / 255, a * tint.a / 255};
    }
};

/// The colour that lies `share` (0..1) of the way from `from` to `to`.
constexpr Color mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) { return static_cast<int>(2 * (a + (b - a) * share) + 1) / 2; };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

namespace colors {
inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Gray{128, 128, 128};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Transparent{0, 0, 0, 0};
} // namespace colors

} // namespace engine
