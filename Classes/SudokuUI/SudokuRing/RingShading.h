#pragma once

#include "SudokuUI/SudokuRing/RingGeometry.h"

#include <string_view>

namespace engine {
class Effect;
class Sprite;
} // namespace engine

namespace tilvaro {

/// Gives a picture of a ring disc a fragment shader that shades it cell by cell, and tells the shader the disc's
/// geometry. The picture must span the disc. `shading` is the look's part of the shader: its `main` and whatever that
/// needs. It may use these, which come before it:
///
///     uniform float u_ring_hub;         // the hub's radius, in points of the disc
///     uniform float u_ring_width;       // the width of one ring
///     uniform float u_ring_rim;         // the disc's radius
///     const float RingSector;           // the angle of a sector, in radians
///     vec2 ringOffset(vec2 texCoord);   // from the centre to the texel, in points, y up
///     vec2 ringPlace(vec2 offset);      // (sector, ring), each with its fraction: the ring is below 0 on the hub
///                                       // and 9 or more past the rim
///     int ringCell(vec2 place);         // x + 9y of the cell there, or -1 where there is none; the rim itself
///                                       // counts as the outermost ring's
///
/// Returns the effect, for the look to set its own uniforms.
engine::Effect* shadeRingDisc(engine::Sprite& picture, const RingGeometry& geometry, std::string_view shading);

} // namespace tilvaro
