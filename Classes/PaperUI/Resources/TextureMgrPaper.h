#pragma once

#include "Core/Singleton.h"
#include "Engine/Files/Files.h"
#include "Engine/Rendering/Texture.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace tilvaro {

/// The paper pictures that are stored scrambled among the assets. The first use loads all of them, so that no paper
/// screen waits for a file; they then stay for the whole run, whatever scene comes.
class TextureMgrPaper : public Singleton<TextureMgrPaper> {
public:
    /// The pictures it serves, in the order it loads them.
    static constexpr std::array<std::string_view, 11> Paths{
        "UI/paper/sudoku-item-base.png", "UI/paper/icon-select.png", "UI/paper/icon-undo.png",
        "UI/paper/icon-erase.png",       "UI/paper/icon-hint.png",   "UI/paper/icon-keyboard.png",
        "UI/paper/shadow-1.png",         "UI/paper/shadow-2.png",    "UI/paper/shadow-3.png",
        "UI/paper/shadow-4.png",         "UI/paper/shadow-5.png",
    };

    /// Soft light and shadows have no edge to lose, so they are stored at a quarter of the pixels each way.
    static constexpr std::array<std::string_view, 4> SoftPaths{"UI/paper/shadow-1.png", "UI/paper/shadow-2.png",
                                                               "UI/paper/shadow-3.png", "UI/paper/shadow-5.png"};
    static constexpr float SoftDensity = 0.5F;

    /// The texture of one of `Paths`; null for any other path, or for one whose file could not be read.
    engine::Texture* getTexture(const std::string& path) const;

    /// Scrambles the bytes of a PNG file, or unscrambles a stored one, in place; the first eight become "compress".
    static void encodeData(engine::Bytes& bytes);
    /// Turns a stored file's bytes back into the PNG bytes.
    static void decodeData(engine::Bytes& bytes);

private:
    friend Singleton;
    TextureMgrPaper() { initMgr(); }

    void initMgr();

    std::map<std::string, engine::Retained<engine::Texture>, std::less<>> _textures;
};

} // namespace tilvaro
