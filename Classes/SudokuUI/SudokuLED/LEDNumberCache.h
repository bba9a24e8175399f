#pragma once

#include "Core/Singleton.h"
#include "Engine/Rendering/Texture.h"

#include <cstdint>
#include <map>

namespace tilvaro {

/// White seven-segment figures, each rendered once, on first use. The textures are upside down.
class LEDNumberCache : public Singleton<LEDNumberCache> {
public:
    static constexpr float Side = 70;

    /// The figure of a digit 0..9; null for any other number.
    engine::Texture* getNumberTexture(int digit);
    engine::Texture* getEmptyTexture() { return getSegmentsTexture(0); }

    /// All 128 figures in one texture, so that a whole board of them takes one draw call.
    engine::Texture* getSheetTexture();
    /// Where the figure of a bit byte of `LEDNumber` lies in it.
    static engine::Rect getSheetRect(std::uint8_t bits);

private:
    friend Singleton;
    LEDNumberCache() = default;

    engine::Texture* getSegmentsTexture(std::uint8_t bits);

    engine::Retained<engine::Texture> _sheet;
    std::map<std::uint8_t, engine::Retained<engine::Texture>> _figures;
};

} // namespace tilvaro
