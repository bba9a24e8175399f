#include "SudokuUI/TextureMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Text/Label.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float NumberFontSize = 52;

Texture* renderDigit(int digit) {
    constexpr Size Area{TextureMgr::NumberSide, TextureMgr::NumberSide};
    auto* label = make<Label>(std::to_string(digit), ConfigStringMgr::getDefaultFontName(), NumberFontSize);
    label->setPosition(Area.center() + Vec2{0, NumberFontSize * ConfigStringMgr::getNumberFontFixY()});
    auto* target = make<RenderTarget>(Area, textures::AssetDensity);
    target->render(*label);
    return target->getTexture();
}

} // namespace

TextureMgr::TextureMgr()
    : _white(textures::white()), _transparent(make<Texture>(Image(1, 1, colors::White.withAlpha(0)))) {
    for (int digit = 1; digit <= GridSize; ++digit)
        _numbers[digit - 1] = renderDigit(digit);
}

Texture* TextureMgr::getSudokuItemNumberTexture(int digit) const {
    return digit >= 1 && digit <= GridSize ? _numbers[digit - 1].get() : nullptr;
}

} // namespace tilvaro
