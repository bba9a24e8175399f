#pragma once

#include "Engine/Base/Geometry.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct FT_FaceRec_; // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// One typeface of one font file. Measures are unhinted shares of the font size, so layout is the same at any scale.
class Face {
public:
    struct Bitmap {
        int left = 0; ///< From the pen to the first column.
        int top = 0;  ///< From the baseline up to the first row.
        int width = 0;
        int height = 0;
        std::vector<uint8_t> coverage;
    };

    /// The face of that file, opened once and kept for good. Logs a failure and gives null.
    static Face* open(const std::string& file, int index);

    Face(FT_FaceRec_* face, std::string file) : _face(face), _file(std::move(file)) {}

    /// 0 when the face lacks the character.
    unsigned glyphIndex(char32_t character) const;
    float advance(unsigned glyph) const;
    float kerning(unsigned left, unsigned right) const;
    float capitalHeight() const;
    /// `em` is the font size in pixels, across and up. Nothing for a glyph that cannot be drawn, such as one beyond
    /// the end of a file cut short, which is logged once for the file.
    Bitmap rasterise(unsigned glyph, Size em) const;

private:
    float toShare(long fontUnits) const;

    FT_FaceRec_* _face;
    std::string _file;
    mutable std::atomic<bool> _failed = false;
};

} // namespace engine
