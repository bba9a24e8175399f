/*
 * Picks the accent palette for the current mode and derives new shades from a given colour.
 * updateColor copies a whole table, so it has to run again after the mode changes. The shade
 * functions are static and go through withPart, which converts to HSV, replaces one component and
 * converts back.
 */
#include "Core/Looks/ColorMgr.h"

#include "Core/Common/CommonFunc.h"
#include "Core/Settings/SettingMgr.h"
#include "Engine/Base/Random.h"

using engine::Color;

namespace tilvaro {
namespace {

constexpr auto s_colors = std::to_array<Color>(
    {{23, 133, 216}, {39, 158, 152}, {209, 98, 38}, {95, 42, 144}, {201, 201, 25}, {35, 109, 73}, {216, 34, 34}});
constexpr auto s_colors_light = std::to_array<Color>(
    {{24, 97, 199}, {1, 117, 117}, {224, 105, 40}, {111, 49, 168}, {199, 199, 24}, {43, 135, 91}, {204, 33, 33}});

Color withPart(Color color, float CommonFunc::Hsv::*part, float value) {
    CommonFunc::Hsv hsv = CommonFunc::rgb_to_hsv(color);
    hsv.*part = value;
    // The opacity is taken from the original colour, whatever the conversion gives.
    return CommonFunc::hsv_to_rgb(hsv).withAlpha(color.a);
}

} // namespace

void ColorMgr::updateColor() {
    _colors = SettingMgr::getInstance()->getCurThemeMode() == ThemeMode::Light ? s_colors_light : s_colors;
}

Color ColorMgr::getRandomColor() const {
    return _colors[engine::randomInt(0, Count - 1)];
}

Color ColorMgr::addColorAngle(Color color, int degrees) {
    // The hue loses its fraction first: 200.9 and 30 degrees give 230.
    const float hue = std::trunc(CommonFunc::rgb_to_hsv(color).hue) + static_cast<float>(degrees);
    return withPart(color, &CommonFunc::Hsv::hue, hue);
}

Color ColorMgr::setColorLightness(Color color, float value) {
    return withPart(color, &CommonFunc::Hsv::value, value);
}

Color ColorMgr::setColorSaturation(Color color, float saturation) {
    return withPart(color, &CommonFunc::Hsv::saturation, saturation);
}

void ColorMgr::colorColor(std::uint8_t& first, std::uint8_t& second) {
    constexpr int Step = 5;
    const int preferred = engine::randomInt(0, 1) == 0 ? -Step : Step;
    for (const int step : {preferred, -preferred}) {
        // The sums are int, so leaving the byte range shows: 253 + 5 is 258, and the opposite step
        // is tried. When neither fits, as with 2 and 3, both stay unchanged.
        if (std::in_range<std::uint8_t>(first + step) && std::in_range<std::uint8_t>(second - step)) {
            first += step;
            second -= step;
            return;
        }
    }
}

} // namespace tilvaro
