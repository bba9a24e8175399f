/*
 * Holds the fragment shaders of the boards and pages as text. The constructor gets three of them
 * as shader objects and retains them with the manager; the other three are handed out as source
 * for the caller to build. The sources use u_texture, v_texCoord, v_color and helpers such as
 * straight without declaring them, so whatever builds them must supply those.
 */
#include "Core/Looks/ShaderDataMgr.h"

#include "Engine/Rendering/Shader.h"

namespace tilvaro {
namespace {

// The first of red, green and blue above zero picks the split, by the angle around the cell's
// centre. With green set, the point (0, 0.5) lies at 180 degrees and turns 45% towards Blue. Near
// x = 0 the angle is fixed by hand, because atan is undefined for (0, 0).
constexpr std::string_view CellBaseFragment = R"glsl(
const float Tiny = 1e-6;
const vec3 Blue = vec3(0.1098, 0.6784, 1.0);
const vec3 Green = vec3(0.5686, 0.9020, 0.1451);
const vec3 Red = vec3(0.9490, 0.1490, 0.1490);

// Above 0 and up to 360.
float direction(vec2 way) {
    if (abs(way.x) <= Tiny)
        return way.y > 0.0 ? 90.0 : 270.0;
    float angle = degrees(atan(way.y, way.x));
    return angle > 0.0 ? angle : angle + 360.0;
}

// One sector keeps the cell's own colour.
vec3 sectorTint(vec3 own, float angle) {
    if (v_color.r > Tiny) {
        if (angle > 67.5 && angle <= 247.5) return Blue;
    } else if (v_color.g > Tiny) {
        if (angle > 97.5 && angle <= 217.5) return Blue;
        if (angle < 97.5 || angle > 337.5) return Green;
    } else if (v_color.b > Tiny) {
        if (angle > 112.5 && angle <= 202.5) return Blue;
        if (angle >= 22.5 && angle < 112.5) return Green;
        if (angle < 22.5 || angle > 292.5) return Red;
    }
    return own;
}

void main() {
    vec4 color = straight(texel(u_texture, v_texCoord));
    if (color.a > 0.5)
        color.rgb = mix(color.rgb, sectorTint(color.rgb, direction(v_texCoord - 0.5)), 0.45);
    color.rgb = min(color.rgb * (1.0 + vec3(0.02, 0.11, 0.25) * v_color.a), 1.0);
    fragColor = premultiplied(color);
}
)glsl";

// Scaling all four channels by one alpha keeps a premultiplied v_color premultiplied.
constexpr std::string_view DigitFragment = R"glsl(
void main() {
    fragColor = v_color * texel(u_texture, v_texCoord).a;
}
)glsl";

constexpr std::string_view TextureMixFragment = R"glsl(
uniform sampler2D u_texture_mix;

void main() {
    vec4 color = straight(texel(u_texture, v_texCoord));
    if (color.a > 0.9)
        color.rgb = mix(color.rgb, texel(u_texture_mix, v_texCoord).rgb, 0.25);
    fragColor = premultiplied(color);
}
)glsl";

// The sixth power fades fast: 0.6 of the picture where v_texCoord.y is 0, under 0.01 at half
// height.
constexpr std::string_view shadow_frg = R"glsl(
void main() {
    float height = clamp(1.0 - v_texCoord.y, 0.0, 1.0);
    fragColor = texel(u_texture, vec2(v_texCoord.x, height)) * 0.6 * pow(height, 6.0);
}
)glsl";

// Opacity drops by 1.5 per unit of width, so an opaque texel is gone two thirds of the width from
// the touch.
constexpr std::string_view menuitem_toucheffect_fragment = R"glsl(
uniform int u_effect_enable;
uniform float u_touch_pos_x;
uniform float u_touch_pos_y;

void main() {
    vec4 color = straight(texel(u_texture, v_texCoord));
    if (u_effect_enable != 0) {
        if (distance(v_texCoord, vec2(u_touch_pos_x, 0.5)) < 0.2988889)
            color = straight(textureLod(u_texture, vec2(0.5), 0.0));
        color.a = clamp(color.a - 1.5 * abs(v_texCoord.x - u_touch_pos_x), 0.0, 1.0);
        float edge = min(v_texCoord.y, 1.0 - v_texCoord.y);
        if (edge < 0.25)
            color.a *= edge;
    }
    fragColor = premultiplied(color) * v_color;
}
)glsl";

constexpr std::string_view tipslayer_effect_fragment = R"glsl(
void main() {
    vec4 color = straight(texel(u_texture, v_texCoord));
    color.a = clamp(color.a - 0.15 * distance(v_texCoord, vec2(0.5)), 0.0, 1.0);
    float edge = min(v_texCoord.y, 1.0 - v_texCoord.y);
    if (edge < 0.25)
        color.a *= edge * 0.5;
    fragColor = premultiplied(color) * v_color;
}
)glsl";

} // namespace

ShaderDataMgr::ShaderDataMgr()
    : _cellBase(engine::Shader::get(CellBaseFragment)),
      _digit(engine::Shader::get(DigitFragment)),
      _textureMix(engine::Shader::get(TextureMixFragment)) {}

ShaderDataMgr::~ShaderDataMgr() = default;

// The view points at a literal, so it stays valid for the whole run.
std::string_view ShaderDataMgr::getShadowFragment() {
    return shadow_frg;
}

std::string_view ShaderDataMgr::getMenuItemTouchEffectFragment() {
    return menuitem_toucheffect_fragment;
}

std::string_view ShaderDataMgr::getTipLayerEffectFragment() {
    return tipslayer_effect_fragment;
}

} // namespace tilvaro
