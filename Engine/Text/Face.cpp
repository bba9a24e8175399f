/*
 * Opens font faces through FreeType, measures their glyphs and renders them to coverage bytes. One
 * static library keeps an entry for each pair of file and index, failures included, so a face is
 * opened at most once. Measures are read in font units and divided by the em, so they do not
 * depend on the size that `rasterise` last set on the face.
 */
#include "Engine/Text/Face.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace engine {
namespace {

/// Whether the face has its outlines. FreeType passes over a table that runs past the end of the file, and then draws
/// blanks, so a file cut short would go unnoticed.
bool hasOutlines(FT_Face face) {
    // Formats outside the SFNT family do not have these tables, so they pass unchecked.
    if (!FT_IS_SFNT(face))
        return true;
    return std::ranges::any_of(std::array{TTAG_glyf, TTAG_CFF, TTAG_CFF2}, [face](FT_ULong tag) {
        FT_ULong length = 0;
        // With no buffer and a length of 0, FreeType only reports how long the table is.
        return FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) == 0 && length > 0;
    });
}

class Library {
public:
    Library() { FT_Init_FreeType(&_library); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    // FreeType closes the faces that are still open along with the library, which is why `Face`
    // closes none itself.
    ~Library() { FT_Done_FreeType(_library); }

    Face* open(const std::string& file, int index) {
        // A failed open leaves an empty entry behind, so the next call returns null without trying
        // or logging again.
        const auto [entry, isNew] = _faces.try_emplace({file, index});
        if (isNew) {
            const auto path = files::find(file);
            FT_Face face = nullptr;
            if (path && FT_New_Face(_library, path->c_str(), index, &face) == 0 && FT_IS_SCALABLE(face) &&
                hasOutlines(face)) {
                entry->second.emplace(face, file);
            } else {
                logError("The font \"", file, path ? "\" is damaged" : "\" is missing");
                // Closes a face that opened but is not scalable or lacks outlines. For a null
                // handle FreeType merely returns an error.
                FT_Done_Face(face);
            }
        }
        // The map never moves or erases its entries, so the pointer stays valid.
        return entry->second ? &*entry->second : nullptr;
    }

private:
    FT_Library _library = nullptr;
    std::map<std::pair<std::string, int>, std::optional<Face>> _faces;
};

} // namespace

Face* Face::open(const std::string& file, int index) {
    static Library library;
    return library.open(file, index);
}

float Face::toShare(long fontUnits) const {
    // With 2048 units to the em, an advance of 1024 units is 0.5 of the font size.
    return static_cast<float>(fontUnits) / static_cast<float>(_face->units_per_EM);
}

unsigned Face::glyphIndex(char32_t character) const {
    return FT_Get_Char_Index(_face, character);
}

float Face::advance(unsigned glyph) const {
    FT_Fixed units = 0;
    FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &units);
    return toShare(units);
}

float Face::kerning(unsigned left, unsigned right) const {
    FT_Vector units{};
    FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &units);
    return toShare(units.x);
}

float Face::capitalHeight() const {
    // Used only when loading fails. A face without an H is measured by its glyph 0 instead.
    constexpr float Usual = 0.7F;
    return FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE) == 0 ? toShare(_face->glyph->metrics.horiBearingY) : Usual;
}

Face::Bitmap Face::rasterise(unsigned glyph, Size em) const {
    // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: 12.5 pixels
    // become 800.
    const auto fixed = [](float pixels) { return std::lround(pixels * 64); };
    if (FT_Set_Char_Size(_face, fixed(em.width), fixed(em.height), 72, 72) != 0 ||
        FT_Load_Glyph(_face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        if (!_failed.exchange(true))
            logError("The font \"", _file, "\" is damaged: glyph ", glyph, " cannot be drawn");
        return {};
    }

    const FT_Bitmap& source = _face->glyph->bitmap;
    Bitmap bitmap{_face->glyph->bitmap_left, _face->glyph->bitmap_top, static_cast<int>(source.width),
                  static_cast<int>(source.rows)};
    for (ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // `pitch` may exceed the width, so rows are copied one by one to leave `coverage` without
        // gaps. The copy is needed because the next load overwrites the face's glyph slot.
        const uint8_t* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

} // namespace engine
