/*
 * Builds right-aligned text over a tinted white sprite whose shader fades it out towards the left.
 * init stores the default size and colours first, because initUI creates the sprite and the label
 * from them and then runs the setters, which need both nodes to exist.
 */
#include "ClassicUI/Widgets/GradientLabel.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Common/CommonFunc.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"

namespace tilvaro {

using namespace engine;

namespace {

/// The sprite's colour, fully opaque at the right end and clear at the left.
constexpr std::string_view GradientFragment = R"glsl(
void main() {
    fragColor = v_color * v_texCoord.x;
}
)glsl";

constexpr float TextShare = 0.95F;

} // namespace

bool GradientLabel::init() {
    initData();
    initUI();
    return true;
}

void GradientLabel::initData() {
    _size = {400, 50};
    _baseColor = {255, 0, 0};
    _textColor = ThemeMgr::getInstance()->getColorOfCommonText();
}

void GradientLabel::initUI() {
    setContentSize(_size);
    _gradient = add<Sprite>(textures::white());
    CommonFunc::installSpriteShaderWithString(_gradient, GradientFragment);
    _label = classic::addLabel(*this, {}, ThemeMgr::getFontSizeOfMenuItemTitle(), _textColor, {});
    _label->setAlignment(HAlign::Right, VAlign::Center);
    setLabelSize(_size);
    setBaseColor(_baseColor);
}

void GradientLabel::setString(const char* text) {
    _label->setText(text ? text : "");
}

void GradientLabel::setLabelSize(Size size) {
    _size = size;
    setContentSize(size);
    // The text area is narrower than the band but shares its centre: at a width of 400 it measures
    // 380, so the text ends 10 short of the right edge.
    _label->setArea({size.width * TextShare, size.height});
    _label->setPosition(size.center());
    _gradient->setContentSize(size);
    _gradient->setPosition(size.center());
}

void GradientLabel::setBaseColor(Color color) {
    _baseColor = color;
    _gradient->setColor(color);
    // The colour's alpha becomes the sprite's opacity, so a half-transparent base colour gives a
    // fainter band.
    _gradient->setOpacity(color.a);
}

void GradientLabel::setTextColor(Color color) {
    _textColor = color;
    _label->setTextColor(color);
}

} // namespace tilvaro
