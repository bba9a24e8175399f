/*
 * Draws the digits 1 to 9 once, when the manager is made, and keeps them as textures to be looked
 * up by digit. Before that, a trial drawing of an eight shows how far the font sits off centre,
 * and the lift found goes into all nine drawings.
 */
#include "SudokuUI/TextureMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Text/Label.h"

#include <ranges>

namespace tilvaro {

using namespace engine;

namespace {

constexpr float NumberFontSize = 52;

RenderTarget* renderDigit(int digit, float lift, const std::string& fontName, float fontSize, float side) {
    const Size area{side, side};
    auto* label = make<Label>(std::to_string(digit), fontName, fontSize);
    label->setPosition(area.center() + Vec2{0, lift});
    auto* target = make<RenderTarget>(area, textures::AssetDensity);
    target->render(*label);
    return target;
}

} // namespace

TextureMgr::TextureMgr()
    : _white(textures::white()), _transparent(make<Texture>(Image(1, 1, colors::White.withAlpha(0)))) {
    const std::string font = ConfigStringMgr::getDefaultFontName();
    // One lift for all nine keeps the digits on a common baseline.
    const float lift = measureDigitLift(font, NumberFontSize);
    for (int digit = 1; digit <= GridSize; ++digit)
        _numbers[digit - 1] = renderDigit(digit, lift, font, NumberFontSize, NumberSide)->getTexture();
}

float TextureMgr::measureDigitLift(const std::string& fontName, float fontSize) {
    const Image eight = renderDigit(8, 0, fontName, fontSize, 2 * fontSize)->toImage();
    const auto isInk = [](Color pixel) { return pixel.a > 127; };
    // Pixels before the first ink, divided by the width, give the blank rows. Without any ink both
    // counts are the full height, so the lift is 0.
    const auto rowsBeforeInk = [&](auto&& pixels) {
        return (std::ranges::find_if(pixels, isInk) - pixels.begin()) / eight.width();
    };
    const auto excessAbove = rowsBeforeInk(eight.pixels()) - rowsBeforeInk(eight.pixels() | std::views::reverse);
    // 30 blank rows before the ink and 20 after it differ by 10, so the lift is 5 pixels, which
    // the density turns into points.
    return static_cast<float>(excessAbove) / 2 / textures::AssetDensity;
}

Texture* TextureMgr::getSudokuItemNumberTexture(int digit) const {
    return digit >= 1 && digit <= GridSize ? _numbers[digit - 1].get() : nullptr;
}

} // namespace tilvaro
