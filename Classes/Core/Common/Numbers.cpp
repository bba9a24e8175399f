/*
 * Draws chances, maps pixels to cells and converts colours between RGB and HSV. Hue is in degrees,
 * saturation and value run from 0 to 1, and colour channels from 0 to 255.
 */
#include "Core/Common/CommonFunc.h"
#include "Engine/Base/Random.h"

namespace tilvaro {
namespace {

constexpr float FullChannel = 255;
constexpr float FullCircle = 360;
constexpr float HueSector = 60;

} // namespace

bool CommonFunc::getBoolProbability(int percent) {
    return engine::randomInt(1, 100) <= percent;
}

engine::Vec2 CommonFunc::pixel2Coordinate(engine::Vec2 point, engine::Size cell) {
    // Truncation goes toward zero: with cells 40 wide, x = 95 gives column 2, but -10 gives column
    // 0 just as 10 does.
    return {std::trunc(point.x / cell.width), std::trunc(point.y / cell.height)};
}

engine::Color CommonFunc::hsv_to_rgb(Hsv hsv) {
    // The second fmod brings negative hues into range: -30 becomes 330, which is position 5.5,
    // sector 5.
    const float position = std::fmod(std::fmod(hsv.hue, FullCircle) + FullCircle, FullCircle) / HueSector;
    const auto sector = static_cast<int>(position);
    const float within = position - static_cast<float>(sector);

    const auto channel = [&hsv](float drained) {
        return static_cast<int>((1 - drained * hsv.saturation) * (FullChannel * hsv.value));
    };
    const int high = channel(0);
    const int low = channel(1);
    const int falling = channel(within);
    const int rising = channel(1 - within);

    switch (sector) {
    case 0: return {high, rising, low};
    case 1: return {falling, high, low};
    case 2: return {low, high, rising};
    case 3: return {low, falling, high};
    case 4: return {rising, low, high};
    default: return {high, low, falling};
    }
}

CommonFunc::Hsv CommonFunc::rgb_to_hsv(engine::Color color) {
    const float red = color.r / FullChannel;
    const float green = color.g / FullChannel;
    const float blue = color.b / FullChannel;
    const auto [low, high] = std::minmax({red, green, blue});
    const float spread = high - low;
    // Greys leave here, black included, so neither division below can be by zero.
    if (spread == 0) {
        return {0, 0, high};
    }

    float position = (red - green) / spread + 4;
    if (red == high) {
        position = (green - blue) / spread;
    } else if (green == high) {
        position = (blue - red) / spread + 2;
    }
    // Reds that lean to blue come out negative and need a full turn: (255, 0, 51) gives -0.2, then
    // -12, then 348 degrees.
    return {position * HueSector + (position < 0 ? FullCircle : 0), spread / high, high};
}

} // namespace tilvaro
