#include "SudokuUI/SudokuLED/LEDNumberCache.h"

#include "Engine/Rendering/RenderTarget.h"
#include "Rules/LEDNumber.h"

namespace tilvaro {

using namespace engine;

namespace {

Texture* render(const LEDNumber& figure) {
    constexpr Size Area{LEDNumberCache::Side, LEDNumberCache::Side};
    auto* target = make<RenderTarget>(Area, textures::AssetDensity);
    for (int segment = 0; segment < LEDNumber::SegmentCount; ++segment)
        if (figure.isLit(segment)) {
            auto* picture = make<Sprite>("led_num_bit_" + std::to_string(segment + 1) + ".png");
            picture->setPosition(Area.center());
            target->render(*picture);
        }
    return target->getTexture();
}

} // namespace

Texture* LEDNumberCache::getNumberTexture(int digit) {
    return digit >= 0 && digit <= 9 ? getSegmentsTexture(LEDNumber::bitsOf(digit)) : nullptr;
}

Texture* LEDNumberCache::getSegmentsTexture(std::uint8_t bits) {
    Retained<Texture>& texture = _figures[bits & ~LEDNumber::WholeDigitBit];
    if (!texture)
        texture = render(LEDNumber::fromBits(bits));
    return texture;
}

} // namespace tilvaro
