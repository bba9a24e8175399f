#include "SudokuUI/TextureMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Text/Label.h"

#include <ranges>

namespace tilvaro {

using namespace engine;

namespace {

constexpr float NumberFontSize = 52;

RenderTarget* renderDigit(int digit, float lift) {
    constexpr Size Area{TextureMgr::NumberSide, TextureMgr::NumberSide};
    auto* label = make<Label>(std::to_string(digit), ConfigStringMgr::getDefaultFontName(), NumberFontSize);
    label->setPosition(Area.center() + Vec2{0, lift});
    auto* target = make<RenderTarget>(Area, textures::AssetDensity);
    target->render(*label);
    return target;
}

/// How far the font's digits must be lifted to sit in the middle. It is measured, so that it holds for any font.
float measureLift() {
    const Image eight = renderDigit(8, 0)->toImage();
    const auto isInk = [](Color pixel) { return pixel.a > 127; };
    const auto rowsBeforeInk = [&](auto&& pixels) {
        return (std::ranges::find_if(pixels, isInk) - pixels.begin()) / eight.width();
    };
    const auto excessAbove = rowsBeforeInk(eight.pixels()) - rowsBeforeInk(eight.pixels() | std::views::reverse);
    return static_cast<float>(excessAbove) / 2 / textures::AssetDensity;
}

} // namespace

TextureMgr::TextureMgr()
    : _white(textures::white()), _transparent(make<Texture>(Image(1, 1, colors::White.withAlpha(0)))) {
    const float lift = measureLift();
    for (int digit = 1; digit <= GridSize; ++digit)
        _numbers[digit - 1] = renderDigit(digit, lift)->getTexture();
}

Texture* TextureMgr::getSudokuItemNumberTexture(int digit) const {
    return digit >= 1 && digit <= GridSize ? _numbers[digit - 1].get() : nullptr;
}

} // namespace tilvaro
