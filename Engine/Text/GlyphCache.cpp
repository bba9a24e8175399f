/*
 * Rasterises each glyph once for each size into shared texture pages and hands out the page with
 * the areas to draw. A new bitmap goes to the right on the current shelf, else on a new shelf
 * below, else on a new page. Every picture with ink retains its page, so a page outlives the cache
 * while a caller keeps a picture of it.
 */
#include "Engine/Text/GlyphCache.h"

#include "Engine/Text/Face.h"

#include <map>
#include <tuple>

namespace engine {
namespace {

constexpr int PageSide = 1024;
constexpr int PageLimit = 6;
constexpr int Padding = 1;

/// Glyphs are stored twice as wide, so that they stay crisp between two pixel columns.
constexpr float Oversampling = 2;

/// Packs glyphs into pages, left to right on shelves.
class Atlas {
public:
    GlyphPicture get(const Font::Glyph& glyph, float pixelSize) {
        const Key key{glyph.face, glyph.index, pixelSize};
        if (const auto found = _pictures.find(key); found != _pictures.end())
            return found->second;
        GlyphPicture picture = place(glyph.face->rasterise(glyph.index, {pixelSize * Oversampling, pixelSize}));
        // Stored after `place`, which may clear the map. Blank pictures are stored too, so a space
        // is not rasterised again.
        _pictures.emplace(key, picture);
        return picture;
    }

private:
    using Key = std::tuple<Face*, unsigned, float>;

    GlyphPicture place(const Face::Bitmap& bitmap) {
        const int width = bitmap.width + 2 * Padding;
        const int height = bitmap.height + 2 * Padding;
        // A glyph too large for a page is treated like one without ink.
        if (bitmap.coverage.empty() || width > PageSide || height > PageSide)
            return {};
        if (_column + width > PageSide) {
            _column = 0;
            _row += std::exchange(_shelfHeight, 0);
        }
        if (!_page || _row + height > PageSide)
            startPage();

        _page->write(_column + Padding, _row + Padding, bitmap.width, bitmap.coverage);
        // The padding is part of the area: a bitmap with top 20 and height 24 has a padded height
        // of 26 and its lower edge at 20 + 1 - 26 = -5.
        const Rect area{static_cast<float>(bitmap.left - Padding) / Oversampling, bitmap.top + Padding - height,
                        static_cast<float>(width) / Oversampling, height};
        // Rows count downwards in the page, so the area starts at the glyph's lower edge and has a
        // negative height.
        const Rect textureArea{Vec2{_column, _row + height} / PageSide, Size{width, -height} / PageSide};
        _column += width;
        _shelfHeight = std::max(_shelfHeight, height);
        return {_page, area, textureArea};
    }

    void startPage() {
        // Resizing the window leaves many sizes behind; starting over is cheaper than tracking which are in use.
        if (++_pageCount > PageLimit) {
            // Lets go of the cached pictures, and with them of the pages that nobody else holds.
            _pictures.clear();
            _pageCount = 1;
        }
        _page = make<Texture>(PageSide, PageSide, Texture::Format::Coverage);
        _column = _row = _shelfHeight = 0;
    }

    std::map<Key, GlyphPicture> _pictures;
    Retained<Texture> _page;
    int _pageCount = 0;
    int _column = 0;
    int _row = 0;
    int _shelfHeight = 0;
};

Atlas& atlas() {
    static Atlas instance;
    return instance;
}

} // namespace

GlyphPicture glyphPicture(const Font::Glyph& glyph, float pixelSize) {
    return glyph.face ? atlas().get(glyph, pixelSize) : GlyphPicture{};
}

void forgetGlyphs() {
    atlas() = Atlas();
}

} // namespace engine
