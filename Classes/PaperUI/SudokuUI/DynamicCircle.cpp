#include "PaperUI/SudokuUI/DynamicCircle.h"

#include "PaperUI/Resources/TextureMgrPaper.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr const char* Picture = "UI/paper/icon-select.png";
constexpr std::string_view SweepTimer = "sweep";
constexpr float FullTurn = 360;

/// Shows the first "u_angle" degrees of the ring the way the pen went: anticlockwise from where its ends meet, a little
/// above the right.
constexpr std::string_view SweepFragment = R"glsl(
uniform float u_angle;

const float Start = 25.0;

void main() {
    vec2 way = vec2(v_texCoord.x - 0.5, 0.5 - v_texCoord.y);
    float turned = mod(degrees(atan(way.y, way.x)) - Start + 720.0, 360.0);
    fragColor = turned < u_angle ? texel(u_texture, v_texCoord) * v_color : vec4(0.0);
}
)glsl";

} // namespace

DynamicCircle* DynamicCircle::create() {
    Texture* texture = TextureMgrPaper::getInstance()->getTexture(Picture);
    return texture ? make<DynamicCircle>(texture) : nullptr;
}

DynamicCircle::DynamicCircle(Texture* texture) : Sprite(texture) {
    setShader(Shader::get(SweepFragment));
    setAngle(0);
}

void DynamicCircle::showAnimation() {
    setAngle(0);
    _pending = 0;
    schedule(SweepTimer, StepTime, [this](float elapsed) { run(elapsed); });
}

void DynamicCircle::run(float elapsed) {
    // Each step goes further than the one before, so that the pen speeds up. A slow frame takes several.
    double angle = _angle;
    for (_pending += elapsed; _pending >= StepTime * 0.999F && angle < FullTurn; _pending -= StepTime)
        angle = angle * 1.05 + 10;
    if (angle > FullTurn) {
        setAngle(FullTurn);
        unschedule(SweepTimer);
    } else {
        setAngle(static_cast<float>(angle));
    }
}

void DynamicCircle::setAngle(float angle) {
    _angle = angle;
    getEffect()->setUniform("u_angle", angle);
}

} // namespace tilvaro
