#pragma once

#include "Engine/Rendering/Texture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Face;

/// A named chain of typefaces from the asset tree's "fonts.json": the first face that has a character draws it.
/// Measures are shares of the font size. Measuring needs no window.
class Font {
public:
    /// A character's shape in one of the faces.
    struct Glyph {
        Face* face = nullptr;
        unsigned index = 0;
        float advance = 0;
    };

    /// The font of that name, which lives as long as the program. "" is the default font, which also stands in for an
    /// unknown name.
    static const Font& get(std::string_view name);

    /// A face of the chain, given by its file and its index in the file.
    struct Source {
        std::string file;
        int index = 0;
    };

    /// Opens the first face at once and each further one only when a character is looked for there, so that a text
    /// that needs no other script loads none.
    Font(std::vector<Source> sources, float raise);

    bool hasGlyph(char32_t character) const { return glyph(character).index != 0; }
    Glyph glyph(char32_t character) const;
    static float kerning(const Glyph& left, const Glyph& right);
    /// How far below the middle of a line its baseline lies.
    float baselineDrop() const { return _baselineDrop; }

private:
    struct Slot {
        Source source;
        mutable std::optional<Face*> face; ///< Once opened; null if it could not be.
        Face* get() const;
    };

    std::vector<Slot> _slots;
    float _baselineDrop = 0;
};

/// The characters of UTF-8 text; each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

} // namespace engine
