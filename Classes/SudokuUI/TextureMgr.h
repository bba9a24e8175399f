#pragma once

#include "Core/Grid/Cell.h"
#include "Core/Singleton.h"
#include "Engine/Rendering/Texture.h"

#include <array>
#include <string>

namespace tilvaro {

/// The textures that all boards share.
class TextureMgr : public Singleton<TextureMgr> {
public:
    /// The side of a digit's texture.
    static constexpr float NumberSide = 74;

    /// One white pixel, to be tinted.
    engine::Texture* getPureColorTexture() const { return _white; }
    engine::Texture* getTransparentTexture() const { return _transparent; }
    /// A white digit 1..9 in the middle of its texture, upside down; null for any other number.
    engine::Texture* getSudokuItemNumberTexture(int digit) const;

    /// How far the digits of a font must be lifted to sit in the middle of where a label puts them. It is measured, so
    /// that it holds for any font.
    static float measureDigitLift(const std::string& fontName, float fontSize);

private:
    friend Singleton;
    TextureMgr();

    engine::Retained<engine::Texture> _white;
    engine::Retained<engine::Texture> _transparent;
    std::array<engine::Retained<engine::Texture>, GridSize> _numbers;
};

} // namespace tilvaro
