/*
 * Makes grain and blot pictures in memory by asking a noise function about each pixel in turn. A
 * seeded generator shuffles a Lattice, whose blend turns the numbers at the four corners around a
 * point into one smooth value: value noise blends the numbers themselves, gradient noise blends
 * slopes. The picture functions turn that value into a colour, and paint collects the colours as
 * bytes.
 */
#include "Core/Looks/Noise.h"

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <array>
#include <ctime>
#include <numeric>
#include <random>

using engine::Color;
using engine::Vec2;

namespace tilvaro {
namespace {

constexpr int FullChannel = 255;

/// A random number, 0..255, at every point of the integer lattice.
class Lattice {
public:
    static constexpr int Period = 256;

    // Swapping keeps each of 0..255 in the table exactly once. It takes 256 draws from the
    // caller's generator, so a second Lattice built from the same generator gets another order.
    explicit Lattice(std::mt19937& random) {
        std::iota(_order.begin(), _order.end(), 0);
        for (int& entry : _order) {
            std::swap(entry, _order[random() % Period]);
        }
    }

    float valueNoise(Vec2 point) const {
        const auto smoothstep = [](float t) { return t * t * (3 - 2 * t); };
        return blend(point, smoothstep, [](int number, Vec2) { return static_cast<float>(number) / Period; });
    }

    /// Gradient noise in octaves, each twice as fine as the last and `persistence` times as strong; 0..1.
    float fractalNoise(Vec2 point, int octaves, float persistence) const {
        float sum = 0;
        float total = 0;
        float amplitude = 1;
        for (int octave = 0; octave < octaves; ++octave) {
            sum += amplitude * gradientNoise(point);
            total += amplitude;
            amplitude *= persistence;
            point = point * 2;
        }
        // At least one octave is needed, or this divides 0 by 0. For 3 octaves at 0.6 the total is
        // 1 + 0.6 + 0.36 = 1.96, which brings the sum back to -1..1 before the shift to 0..1.
        return (sum / total + 1) / 2;
    }

private:
    float gradientNoise(Vec2 point) const {
        // Eight directions, each listed twice, so the 256 numbers spread evenly, 32 to a
        // direction.
        static constexpr auto Gradients = std::to_array<Vec2>({{1, 1},
                                                               {-1, 1},
                                                               {1, -1},
                                                               {-1, -1},
                                                               {1, 0},
                                                               {-1, 0},
                                                               {1, 0},
                                                               {-1, 0},
                                                               {0, 1},
                                                               {0, -1},
                                                               {0, 1},
                                                               {0, -1},
                                                               {1, 1},
                                                               {-1, 1},
                                                               {-1, -1},
                                                               {1, -1}});
        const auto fade = [](float t) { return t * t * t * (t * (6 * t - 15) + 10); };
        return blend(point, fade,
                     [](int number, Vec2 offset) { return Gradients[number % Gradients.size()].dot(offset); });
    }

    /// Blends what the four corners around a point give, each from its number and the point's offset from it.
    float blend(Vec2 point, auto ease, auto contribution) const {
        const Vec2 base{std::floor(point.x), std::floor(point.y)};
        const Vec2 offset = point - base;
        const auto corner = [&](unsigned right, unsigned up) {
            // Negative cells wrap round too, as 256 divides the range of unsigned: column -1
            // becomes 4294967295, and % 256 gives 255.
            const unsigned column = static_cast<int>(base.x) + right;
            const unsigned row = static_cast<int>(base.y) + up;
            // The outer modulo keeps the index inside the table, since a number plus the row can
            // exceed 255.
            return contribution(_order[(_order[column % Period] + row) % Period], offset - Vec2{right, up});
        };
        const float across = ease(offset.x);
        return std::lerp(std::lerp(corner(0, 0), corner(1, 0), across), std::lerp(corner(0, 1), corner(1, 1), across),
                         ease(offset.y));
    }

    std::array<int, Period> _order{};
};

Bytes paint(int width, int height, auto colorAt) {
    Bytes pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color color = colorAt(Vec2{x, y});
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    return pixels;
}

unsigned currentSecond() {
    return static_cast<unsigned>(std::time(nullptr));
}

} // namespace

Bytes generate_figma_style_noise(int width, int height, const GrainStyle& style, unsigned seed) {
    std::mt19937 random(seed);
    // The order of these two lines is part of the picture: swapped, the same seed would give
    // different grain.
    const Lattice shapes(random);
    const Lattice shades(random);
    // Noise does not exceed 1, so without the cap a mix of 0 would leave no speckle. Fine grain
    // gets 1 - 0.55 * 0.76 = 0.582.
    const float threshold = std::min(std::lerp(1.F, style.level, style.mix), 0.95F);
    const auto lightest = static_cast<float>(std::clamp(style.strength, 0, 200));

    return paint(width, height, [&](Vec2 pixel) {
        if (shapes.fractalNoise(pixel / style.scale, 3, 0.6F) <= threshold) {
            return engine::colors::Transparent;
        }
        const float shade = shades.fractalNoise(pixel / (2 * style.scale), 2, 0.5F);
        const auto grey = static_cast<int>(shade * lightest);
        // With strength 200, base 64 and shade 0.75, the grey is 150 and the alpha 50 / 2 + 64 =
        // 89; strength 0 gives black at the base alpha.
        const auto alpha = static_cast<int>(std::trunc((shade - 0.5F) * lightest) / 2 + style.baseAlpha);
        return Color{grey, grey, grey, std::clamp(alpha, 0, FullChannel)};
    });
}

Bytes PerlinNoise::createPerlinNoise(int width, int height) {
    constexpr GrainStyle FineGrain{.scale = 1.3F, .mix = 0.55F, .level = 0.24F, .baseAlpha = 64, .strength = 0};
    return generate_figma_style_noise(width, height, FineGrain, currentSecond());
}

Bytes ValueNoise::generateValueNoise(int width, int height, float scale, float threshold, float alpha) {
    std::mt19937 random(currentSecond());
    const Lattice lattice(random);
    const Color blot = engine::colors::Black.withAlpha(static_cast<int>(alpha * FullChannel));
    return paint(width, height, [&](Vec2 pixel) {
        // The largest lattice number gives 255 / 256, so a threshold of 1 blots every pixel.
        return lattice.valueNoise(pixel / scale) < threshold ? blot : engine::colors::Transparent;
    });
}

} // namespace tilvaro
