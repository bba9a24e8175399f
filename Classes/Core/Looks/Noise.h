#pragma once

#include "Core/Storage/Bytes.h"

// Grain for paper-like backgrounds: dark speckles on a transparent ground, as rows of RGBA pixels.

namespace tilvaro {

struct GrainStyle {
    float scale = 1; ///< pixels to a cell of the noise lattice
    float mix = 1;   ///< how far the threshold for a speckle moves from 1 towards `level`
    float level = 0;
    std::uint8_t baseAlpha = 0;
    int strength = 0; ///< the lightest grey of a speckle, up to 200
};

/// Speckles cut from fractal gradient noise. The same seed gives the same picture.
Bytes generate_figma_style_noise(int width, int height, const GrainStyle& style, unsigned seed);

struct PerlinNoise {
    /// Fine black grain, different every second.
    static Bytes createPerlinNoise(int width, int height);
};

struct ValueNoise {
    /// Black blots at opacity `alpha` wherever value noise (0..1) lies below `threshold`; different every second.
    static Bytes generateValueNoise(int width, int height, float scale, float threshold, float alpha);
};

} // namespace tilvaro
