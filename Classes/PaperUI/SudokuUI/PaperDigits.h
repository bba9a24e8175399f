#pragma once

#include "Core/Singleton.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Rendering/Texture.h"

#include <string>

namespace tilvaro {

/// The digits of the paper boards, numbers in ink and notes in pencil, white in one texture, so that all digits of a
/// board take one draw call. Each lies in the middle of a square of a cell's size; the texture is upside down.
class PaperDigits : public Singleton<PaperDigits> {
public:
    static constexpr float Side = 77;

    engine::Texture* getTexture() const { return _texture; }
    /// Where a digit 1..9 lies in the texture, for `Sprite::setTextureRect`.
    static engine::Rect numberRect(int digit);
    static engine::Rect noteRect(int digit);

    /// What a label of digits in that font must be lifted by for them to look centred on its position. Measured once
    /// for each font and size.
    static engine::Vec2 lift(const std::string& fontName, float fontSize);

private:
    friend Singleton;
    PaperDigits();

    engine::Retained<engine::Texture> _texture;
};

} // namespace tilvaro
