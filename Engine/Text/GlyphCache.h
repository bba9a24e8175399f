#pragma once

#include "Engine/Text/Font.h"

namespace engine {

/// A glyph's picture on a page of the shared atlas.
struct GlyphPicture {
    Retained<Texture> page; ///< Null for a glyph without ink.
    Rect area;              ///< Relative to the pen, in pixels of the size asked for.
    Rect textureArea;       ///< From the lower-left corner to the upper-right one.
};

/// Rasterises the glyph at a font size in pixels, or finds it. A page lives for as long as somebody holds it.
GlyphPicture glyphPicture(const Font::Glyph& glyph, float pixelSize);

/// Forgets every glyph, so that the next one starts a new page; the pages that texts hold stay with them.
void forgetGlyphs();

} // namespace engine
