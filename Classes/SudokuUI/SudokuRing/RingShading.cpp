/*
 * Builds the shader for a ring disc's picture by putting shared sector and ring functions ahead of
 * a look's own shading code. The same `RingGeometry` then fills the three uniforms that those
 * functions read.
 */
#include "SudokuUI/SudokuRing/RingShading.h"

#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Sprite.h"

#include <string>

namespace tilvaro {

using namespace engine;

namespace {

// The same sectors and rings as `RingGeometry::cellAt`, for a picture whose side is the disc's diameter.
constexpr std::string_view Geometry = R"glsl(
uniform float u_ring_hub;
uniform float u_ring_width;
uniform float u_ring_rim;

const float RingSector = radians(40.0);

vec2 ringOffset(vec2 texCoord) {
    return vec2(texCoord.x - 0.5, 0.5 - texCoord.y) * 2.0 * u_ring_rim;
}

vec2 ringPlace(vec2 offset) {
    return vec2(mod(atan(offset.x, offset.y) / RingSector, 9.0), (length(offset) - u_ring_hub) / u_ring_width);
}

int ringCell(vec2 place) {
    if (place.y < 0.0 || place.y > 9.0)
        return -1;
    return min(int(place.x), 8) + 9 * min(int(place.y), 8);
}
)glsl";

} // namespace

Effect* shadeRingDisc(Sprite& picture, const RingGeometry& geometry, std::string_view shading) {
    // The shared part goes first because GLSL needs a function declared before it is used.
    std::string source(Geometry);
    source += shading;
    Effect* effect = picture.setShader(Shader::get(source));
    // With a hub of 40 and rings of 20, a texel 90 from the centre gets the ring place 2.5, so it
    // lies in ring 2.
    effect->setUniform("u_ring_hub", geometry.hubRadius());
    effect->setUniform("u_ring_width", geometry.ringWidth());
    effect->setUniform("u_ring_rim", geometry.radius());
    return effect;
}

} // namespace tilvaro
