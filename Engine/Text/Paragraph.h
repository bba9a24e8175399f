#pragma once

#include "Engine/Text/Font.h"

namespace engine {

/// Text broken into lines. Measures are shares of the font size.
struct Paragraph {
    struct PlacedGlyph {
        Font::Glyph glyph;
        float x;
    };

    struct Line {
        std::u32string text;
        std::vector<PlacedGlyph> glyphs;
        float width = 0;
    };

    std::vector<Line> lines;
    float width = 0;
    /// Whether a word was too long for a line of its own.
    bool splitsWord = false;
};

/// Breaks at line feeds and, to stay within `maxWidth` unless that is 0, wherever Unicode allows. The spaces at such a
/// break are dropped.
Paragraph breakIntoLines(std::u32string_view text, const Font& font, float maxWidth);

} // namespace engine
