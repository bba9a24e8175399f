#pragma once

#include "Core/Singleton.h"
#include "Engine/Base/Color.h"

#include <array>

namespace tilvaro {

/// The accent colours of the classic look, in the shades of the light or the dark mode.
class ColorMgr : public Singleton<ColorMgr> {
public:
    static constexpr int Count = 7;

    /// Takes the palette of the current mode.
    void updateColor();

    /// The first colour for an index outside the palette.
    engine::Color getColorByIndex(int index) const { return _colors[index >= 0 && index < Count ? index : 0]; }
    engine::Color getRandomColor() const;

    // These change the hue, the value (0..1) or the saturation (0..1), and keep the opacity.
    static engine::Color addColorAngle(engine::Color color, int degrees);
    static engine::Color setColorLightness(engine::Color color, float value);
    static engine::Color setColorSaturation(engine::Color color, float saturation);

    /// Moves a little of one channel to the other, in a random direction that has room.
    static void colorColor(std::uint8_t& first, std::uint8_t& second);

    /// Two colours that touch leave each other as they are.
    static void colorContact(engine::Color /*first*/, engine::Color /*second*/) {}

private:
    friend Singleton;
    ColorMgr() { updateColor(); }

    std::array<engine::Color, Count> _colors;
};

} // namespace tilvaro
