#include "ClassicUI/Widgets/ButtonEx.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Common/CommonFunc.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Text/Label.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

// Both are plain texts, so the engine compiles each once for all buttons.

/// While "u_effect_enable" is set, the face is up to half as bright again at the finger, as bright at half the
/// button's size from it, and darker beyond. The face shows a render target's texture, which is stored upside down,
/// so its v runs up as the button's y does.
constexpr std::string_view button_touch_effect = R"glsl(
uniform int u_effect_enable;
uniform float u_touch_pos_x;
uniform float u_touch_pos_y;

void main() {
    vec4 color = texel(u_texture, v_texCoord);
    if (u_effect_enable != 0) {
        float light = 1.5 - distance(v_texCoord, vec2(u_touch_pos_x, u_touch_pos_y));
        color.rgb = min(color.rgb * light, vec3(color.a));
    }
    fragColor = color * v_color.a;
}
)glsl";

/// A white band along the line x + y = u_pos / 100, with y from the bottom, that fades within 0.2 of it: it sweeps
/// from the lower left to the upper right as u_pos grows.
constexpr std::string_view button_light_fragment = R"glsl(
uniform int u_pos;

float getPoint2LineDistance(float x, float y, float a, float b, float c) {
    return abs(a * x + b * y + c) / sqrt(a * a + b * b);
}

void main() {
    float dt = getPoint2LineDistance(v_texCoord.x, 1.0 - v_texCoord.y, 1.0, 1.0, -float(u_pos) / 100.0);
    fragColor = dt < 0.2 ? vec4(pow(0.99 - dt, 35.0)) : texel(u_texture, v_texCoord);
    fragColor *= v_color.a;
}
)glsl";

/// A release this far from the press, on either axis, is a drag and not a tap.
constexpr float TapReach = 10;

constexpr int LightStart = -40;
/// The band's position grows by one in each of these steps, in seconds.
constexpr float FirstSweepStep = 0.0035F;
constexpr float LaterSweepStep = 0.004F;
constexpr int LightEnd = 220;
constexpr std::string_view LightTimer = "light";

} // namespace

ButtonEx* ButtonEx::s_touchedButton = nullptr;

ButtonEx::~ButtonEx() {
    if (isTouched())
        s_touchedButton = nullptr;
}

bool ButtonEx::init(Size size, Color baseColor, Color borderColor) {
    initData(size, baseColor, borderColor);
    renderButtonUI();
    enableTouch(true, false);
    return true;
}

void ButtonEx::initData(Size size, Color baseColor, Color borderColor) {
    _size = size;
    _baseColor = baseColor;
    _borderColor = borderColor;
    _clickCallback = [](Node*) {};
    _touchEventCallback = [](Node*, TouchPhase, const Touch&) {};
    _bVibrate = false;
    _bPlaySound = false;
    _label = nullptr;
}

bool ButtonEx::enableTouch(bool enable, bool swallow) {
    const bool wasEnabled = isTouchEnabled();
    if (!enable) {
        setTouchMode(TouchMode::Off);
        if (isTouched())
            letGo();
    } else if (!wasEnabled) {
        setTouchMode(swallow ? TouchMode::Swallow : TouchMode::Share);
    }
    return wasEnabled;
}

void ButtonEx::setSwallowTouches(bool swallow) {
    if (isTouchEnabled())
        setTouchMode(swallow ? TouchMode::Swallow : TouchMode::Share);
}

void ButtonEx::setContentSize(Size size) {
    _size = size;
    Node::setContentSize(size);
    renderButtonUI();
}

void ButtonEx::setColor(Color color) {
    Node::setColor(color);
    _baseColor = color.withAlpha(255);
    renderButtonUI();
}

void ButtonEx::recreateButton(Size size, Color baseColor, Color borderColor) {
    _size = size;
    _baseColor = baseColor;
    _borderColor = borderColor;
    renderButtonUI();
}

void ButtonEx::renderButtonUI() {
    const float width = std::trunc(_size.width);
    const float height = std::trunc(_size.height);
    const float border = std::min(_size.width, _size.height) * 0.02F;

    auto* picture = make<ColorLayer>(_baseColor, Size{width, height});
    for (const Rect& strip : {Rect{0, 0, width, border}, Rect{0, 0, border, height},
                              Rect{0, height - border, width, border}, Rect{width - border, 0, border, height}}) {
        auto* side = picture->add<ColorLayer>(_borderColor, strip.size);
        side->setPosition(strip.origin);
    }
    auto* target = make<RenderTarget>(Size{std::max(width, 1.F), std::max(height, 1.F)});
    target->render(*picture);

    if (_face)
        _face->removeFromParent();
    _face = target->makeSprite();
    _face->setPosition(_size.center());
    addChild(_face);
    _effect = CommonFunc::installSpriteShaderWithString(_face, button_touch_effect);
    _effect->setUniform("u_effect_enable", 0);
    if (_label)
        _label->setPosition(_size.center());
}

void ButtonEx::setString(const std::string& text) {
    if (!_label) {
        _label = classic::addLabel(*this, {}, _size.height / 3, {220, 220, 220}, _size.center());
        _label->setZOrder(1);
    }
    _label->setText(text);
}

void ButtonEx::enableLightThrough(bool on) {
    if (!on) {
        if (_light)
            _light->removeFromParent();
        _light = nullptr;
        unschedule(LightTimer);
        return;
    }
    if (_light)
        return;
    _light = make<Sprite>(make<Texture>(std::max(1, static_cast<int>(_size.width)),
                                        std::max(1, static_cast<int>(_size.height)), Texture::Format::Rgba));
    _light->setContentSize(_size);
    _light->setPosition(_size.center());
    addChild(_light, 1);
    CommonFunc::installSpriteShaderWithString(_light, button_light_fragment);
    _lightPosition = LightStart;
    _light->getEffect()->setUniform("u_pos", _lightPosition);
    startSweep(1, FirstSweepStep);
}

void ButtonEx::startSweep(float delay, float step) {
    _lightStep = step;
    scheduleOnce(LightTimer, delay,
                 [this] { schedule(LightTimer, _lightStep, [this](float t) { run_light_effect(t); }); });
}

void ButtonEx::run_light_effect(float elapsed) {
    if (!_light)
        return;
    const int passed = _lightPosition;
    // The band moves by the time that has passed, as a frame lasts longer than one of its steps.
    _lightPosition += std::max(1, static_cast<int>(std::lround(elapsed / _lightStep)));
    _light->getEffect()->setUniform("u_pos", passed);
    if (passed >= LightEnd) {
        // A sweep is over: the next one comes after a pause.
        _lightPosition = LightStart;
        startSweep(5, LaterSweepStep);
    }
}

void ButtonEx::setTouchPoint(Vec2 world) {
    const Vec2 point = convertToNodeSpace(world);
    _effect->setUniform("u_touch_pos_x", point.x / _size.width);
    _effect->setUniform("u_touch_pos_y", point.y / _size.height);
}

void ButtonEx::letGo() {
    if (isTouched())
        s_touchedButton = nullptr;
    _effect->setUniform("u_effect_enable", 0);
}

bool ButtonEx::onTouchBegan(const Touch& touch) {
    if (isButtonTouched() || !isShown() || isClippedAt(touch.location) ||
        !classic::isOnArea(_size, convertToNodeSpace(touch.location)))
        return false;
    if (_bVibrate)
        vibrateOnPress();
    _effect->setUniform("u_effect_enable", 1);
    setTouchPoint(touch.location);
    // Held before the callback, so that a callback that disables the button also lets go.
    s_touchedButton = this;
    notify(_touchEventCallback, this, TouchPhase::Began, touch);
    return true;
}

void ButtonEx::onTouchMoved(const Touch& touch) {
    setTouchPoint(touch.location);
    notify(_touchEventCallback, this, TouchPhase::Moved, touch);
}

void ButtonEx::onTouchEnded(const Touch& touch) {
    if (isTouched())
        s_touchedButton = nullptr;
    notify(_touchEventCallback, this, TouchPhase::Ended, touch);
    _effect->setUniform("u_effect_enable", 0);
    if (!classic::isInsideArea(_size, convertToNodeSpace(touch.location)))
        return;
    if (_bPlaySound)
        playClickSound();
    const Vec2 travel = touch.travel();
    if (std::abs(travel.x) < TapReach && std::abs(travel.y) < TapReach)
        notify(_clickCallback, this);
}

void ButtonEx::onTouchCancelled(const Touch& touch) {
    letGo();
    notify(_touchEventCallback, this, TouchPhase::Cancelled, touch);
}

void ButtonEx::onExit() {
    if (isTouched())
        letGo();
}

} // namespace tilvaro
