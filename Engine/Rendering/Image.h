#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Files/Files.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// A picture in memory: rows from the top, not premultiplied. Needs no window.
class Image {
public:
    /// About twice the largest picture that the game has; a larger one is refused before it is decoded.
    static constexpr int MaxPixels = 8 << 20;
    /// Room for such a picture even if it did not compress at all.
    static constexpr uintmax_t MaxFileSize = uintmax_t{40} << 20;

    struct Dimensions {
        int width = 0;
        int height = 0;
        bool operator==(const Dimensions&) const = default;
    };

    Image() = default;
    Image(int width, int height, Color fill = colors::Transparent);

    /// The size that a PNG, JPEG or WebP picture's header gives, without decoding it; nothing for anything else.
    static std::optional<Dimensions> measure(std::span<const uint8_t> bytes);
    /// Reads PNG, JPEG or WebP of at most `MaxPixels`.
    static std::optional<Image> decode(std::span<const uint8_t> bytes);
    /// Reads a file of at most `MaxFileSize` bytes through the search paths, and logs a failure or a refusal.
    static std::optional<Image> load(const std::filesystem::path& name);
    /// Writes JPEG (laid over white) when the path ends in ".jpg", else PNG.
    bool save(const std::filesystem::path& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _pixels.empty(); }
    Color& at(int column, int row) { return _pixels[index(column, row)]; }
    Color at(int column, int row) const { return _pixels[index(column, row)]; }
    std::span<Color> pixels() { return _pixels; }
    std::span<const Color> pixels() const { return _pixels; }

private:
    size_t index(int column, int row) const { return static_cast<size_t>(row) * _width + column; }

    int _width = 0;
    int _height = 0;
    std::vector<Color> _pixels;
};

} // namespace engine
