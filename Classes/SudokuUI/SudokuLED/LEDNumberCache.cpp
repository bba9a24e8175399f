/*
 * Builds figures by laying segment pictures over one another in a render target, and keeps the
 * resulting textures. Single figures and the full sheet share one drawing routine, which places
 * each figure by its index in the list. `getSheetRect` serves both that drawing and the later
 * lookup, so the two must keep the same layout.
 */
#include "SudokuUI/SudokuLED/LEDNumberCache.h"

#include "Engine/Rendering/RenderTarget.h"
#include "Rules/LEDNumber.h"

#include <array>
#include <numeric>

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size FigureSize{LEDNumberCache::Side, LEDNumberCache::Side};
constexpr int FigureCount = 1 << LEDNumber::SegmentCount;
constexpr int SheetColumns = 16;
constexpr int SheetRows = FigureCount / SheetColumns;
/// Figures are shown smaller than their pictures.
constexpr float Density = 1.5F;

/// Draws the figures of these bit bytes, each where the sheet has the figure of its index.
Texture* render(std::span<const std::uint8_t> figures, Size size) {
    auto* segments = make<Node>();
    for (int segment = 0; segment < LEDNumber::SegmentCount; ++segment) {
        auto* batch = segments->add<SpriteBatch>("led_num_bit_" + std::to_string(segment + 1) + ".png");
        for (std::size_t index = 0; index < figures.size(); ++index)
            if (LEDNumber::fromBits(figures[index]).isLit(segment))
                batch->addSprite()->setPosition(
                    LEDNumberCache::getSheetRect(static_cast<std::uint8_t>(index)).center());
    }
    auto* target = make<RenderTarget>(size, Density);
    target->render(*segments);
    return target->getTexture();
}

} // namespace

Texture* LEDNumberCache::getNumberTexture(int digit) {
    return digit >= 0 && digit <= 9 ? getSegmentsTexture(LEDNumber::bitsOf(digit)) : nullptr;
}

Texture* LEDNumberCache::getSegmentsTexture(std::uint8_t bits) {
    // The flag is dropped from the key, so a digit and the same segments without the flag share
    // one texture.
    Retained<Texture>& texture = _figures[bits & ~LEDNumber::WholeDigitBit];
    if (!texture)
        texture = render(std::array{bits}, FigureSize);
    return texture;
}

Texture* LEDNumberCache::getSheetTexture() {
    if (!_sheet) {
        // Filled with 0 to 127, so that each index equals its bit byte and `getSheetRect` can find
        // a figure by its segments.
        std::array<std::uint8_t, FigureCount> figures{};
        std::iota(figures.begin(), figures.end(), 0);
        _sheet = render(figures, {Side * SheetColumns, Side * SheetRows});
    }
    return _sheet;
}

Rect LEDNumberCache::getSheetRect(std::uint8_t bits) {
    // The remainder drops the top bit: 37 and 165 both give index 37, which is row 2, column 5, at
    // (350, 140).
    const int index = bits % FigureCount;
    const int row = index / SheetColumns;
    return {Vec2{index % SheetColumns, row} * Side, FigureSize};
}

} // namespace tilvaro
