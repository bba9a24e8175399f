/*
 * Turns encoded pictures into rows of RGBA pixels and back, with SDL's image codecs. Reading
 * measures the header by hand first, so that a picture with too many pixels is refused before a
 * codec allocates anything for it; loading from a file also checks the file's length before
 * reading it. Writing encodes into memory and touches the file only once that has succeeded. Both
 * ways start the codecs first, on whichever thread they run.
 */
#include "Engine/Rendering/Image.h"

#include "Engine/Base/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr int JpegQuality = 92;

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The codecs would start themselves on first use, but not safely from two threads.
void startCodecs() {
    // A static local is initialised once, and other threads that arrive meanwhile wait for it.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    // SDL keeps the latest error of each thread, and frees it by itself only on the threads that it started.
    struct ThreadEnd {
        ThreadEnd() = default;
        ThreadEnd(const ThreadEnd&) = delete;
        ThreadEnd& operator=(const ThreadEnd&) = delete;
        ~ThreadEnd() { SDL_TLSCleanup(); }
    };
    // Constructed when a thread first passes here, so that its destructor runs as that thread
    // ends.
    [[maybe_unused]] thread_local const ThreadEnd threadEnd;
}

/// A stream that only appends to `bytes`.
SDL_RWops appendingStream(Bytes& bytes) {
    // Only `write` is set, so the stream cannot seek, read or close, and `bytes` must outlive it.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        Bytes& target = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const std::span added(static_cast<const uint8_t*>(data), size * count);
        target.insert(target.end(), added.begin(), added.end());
        // SDL expects the number of items written, not of bytes; fewer than `count` would mean
        // failure.
        return count;
    };
    return stream;
}

// Checks no bounds: callers must have made sure of `at + count` bytes. The bytes 00 00 02 80 give
// 640.
uint32_t bigEndian(std::span<const uint8_t> bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = value << 8 | bytes[at + i];
    return value;
}

// Goes from the last byte to the first, so that 80 02 gives 0x0280, which is 640. Bounds are the
// caller's duty here too.
uint32_t littleEndian(std::span<const uint8_t> bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = count; i > 0; --i)
        value = value << 8 | bytes[at + i - 1];
    return value;
}

// The length is tested first, so that the comparison stays within `bytes`. Letters are compared as
// unsigned bytes, as 0x89 would be negative in a signed `char`.
bool startsWith(std::span<const uint8_t> bytes, size_t at, std::string_view text) {
    return bytes.size() >= at + text.size() &&
           std::equal(text.begin(), text.end(), bytes.begin() + at,
                      [](char letter, uint8_t byte) { return static_cast<uint8_t>(letter) == byte; });
}

std::optional<Image::Dimensions> measurePng(std::span<const uint8_t> bytes) {
    // The signature takes 8 bytes, the chunk's length and name 8 more, then width and height 4
    // each: 24 in all. A value too large for an `int` turns negative, which `fits` refuses.
    if (!startsWith(bytes, 0, "\x89PNG\r\n\x1a\n") || !startsWith(bytes, 12, "IHDR") || bytes.size() < 24)
        return std::nullopt;
    return Image::Dimensions{static_cast<int>(bigEndian(bytes, 16, 4)), static_cast<int>(bigEndian(bytes, 20, 4))};
}

/// Walks the segments to the first frame header.
std::optional<Image::Dimensions> measureJpeg(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return std::nullopt;
    // The 9 bytes reach to the end of a frame header's width: marker 2, length 2, precision 1,
    // height 2, width 2.
    for (size_t at = 2; at + 9 <= bytes.size();) {
        if (bytes[at] != 0xFF)
            return std::nullopt;
        const uint8_t marker = bytes[at + 1];
        // Any number of 0xFF bytes may pad the space before a marker, so step over one and look
        // again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // The three exceptions within this range hold Huffman tables, a reserved code and
        // arithmetic coding settings, not a frame.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame)
            return Image::Dimensions{static_cast<int>(bigEndian(bytes, at + 7, 2)),
                                     static_cast<int>(bigEndian(bytes, at + 5, 2))};
        // At the picture's end or the start of its scan data, no frame header can follow that
        // would help.
        if (marker == 0xD9 || marker == 0xDA)
            return std::nullopt;
        // Restart markers and a few others stand alone. Any other segment's length counts its own
        // two bytes but not the marker: a length of 16 moves on by 18. Even a length of 0 moves on
        // by 2, so the walk ends.
        at += (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01 ? 2 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

std::optional<Image::Dimensions> measureWebp(std::span<const uint8_t> bytes) {
    // 30 bytes cover the last field read in each of the three variants below.
    if (!startsWith(bytes, 0, "RIFF") || !startsWith(bytes, 8, "WEBP") || bytes.size() < 30)
        return std::nullopt;
    // The lossy variant: after its start code come 14 bits for each side, and the two bits above
    // them are a scaling hint, masked off.
    if (startsWith(bytes, 12, "VP8 ") && bytes[23] == 0x9D && bytes[24] == 0x01 && bytes[25] == 0x2A)
        return Image::Dimensions{static_cast<int>(littleEndian(bytes, 26, 2) & 0x3FFF),
                                 static_cast<int>(littleEndian(bytes, 28, 2) & 0x3FFF)};
    // The lossless variant packs both sides, each less one, into 14 bits apiece: 640 x 480 is
    // stored as 639 and 479.
    if (startsWith(bytes, 12, "VP8L") && bytes[20] == 0x2F) {
        const uint32_t bits = littleEndian(bytes, 21, 4);
        return Image::Dimensions{static_cast<int>((bits & 0x3FFF) + 1), static_cast<int>((bits >> 14 & 0x3FFF) + 1)};
    }
    // The extended variant gives the canvas, each side less one in 3 bytes.
    if (startsWith(bytes, 12, "VP8X"))
        return Image::Dimensions{static_cast<int>(littleEndian(bytes, 24, 3) + 1),
                                 static_cast<int>(littleEndian(bytes, 27, 3) + 1)};
    return std::nullopt;
}

// Multiplied in 64 bits, as 65536 x 65536 would overflow an `int`. 4096 x 2048 is exactly
// `MaxPixels` and still fits.
bool fits(const Image::Dimensions& size) {
    return size.width > 0 && size.height > 0 && int64_t{size.width} * size.height <= Image::MaxPixels;
}

} // namespace

std::optional<Image::Dimensions> Image::measure(std::span<const uint8_t> bytes) {
    if (auto size = measurePng(bytes))
        return size;
    if (auto size = measureJpeg(bytes))
        return size;
    return measureWebp(bytes);
}

Image::Image(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    // The codecs would take whatever memory the header asks for.
    const std::optional<Dimensions> size = measure(bytes);
    if (!size || !fits(*size))
        return std::nullopt;
    startCodecs();
    const SurfacePointer decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                                 SDL_FreeSurface);
    if (!decoded)
        return std::nullopt;
    // Straight into the image, without a converted copy of the whole picture beside the decoded one; a picture with
    // a palette takes the longer way.
    Image image(decoded->w, decoded->h);
    // Fails for a palette, since this call is given no colours to look up; the conversion below
    // has the whole surface and so the palette.
    if (SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                          decoded->w * static_cast<int>(sizeof(Color))) == 0)
        return image;
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;
    const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
    // Row by row, as a surface's rows may be padded to a `pitch` longer than their pixels.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&image.at(0, row), rows + static_cast<ptrdiff_t>(row) * rgba->pitch, sizeof(Color) * rgba->w);
    return image;
}

std::optional<Image> Image::load(const std::filesystem::path& name) {
    const std::optional<std::filesystem::path> path = files::find(name);
    std::error_code error;
    if (const uintmax_t length = path ? std::filesystem::file_size(*path, error) : 0; !error && length > MaxFileSize) {
        logError("Refused the picture ", name, ": ", length, " bytes, more than ", MaxFileSize);
        return std::nullopt;
    }
    const Bytes bytes = files::read(name);
    // `decode` would refuse this too, but without telling the reason, and the log would then call
    // the picture damaged.
    if (const std::optional<Dimensions> size = measure(bytes); size && !fits(*size)) {
        logError("Refused the picture ", name, ": ", size->width, " x ", size->height, " pixels, more than ",
                 MaxPixels);
        return std::nullopt;
    }
    std::optional<Image> image = decode(bytes);
    if (!image)
        logError("The picture ", name, path ? " is damaged" : " is missing");
    return image;
}

bool Image::save(const std::filesystem::path& path) const {
    if (empty())
        return false;
    startCodecs();
    const bool jpeg = path.extension() == ".jpg";
    std::vector<Color> pixels = _pixels;
    // JPEG has no alpha, so each pixel is laid over white: black with alpha 51, a fifth, becomes a
    // grey of 204.
    if (jpeg)
        for (Color& pixel : pixels)
            pixel = mix(colors::White, pixel.withAlpha(255), static_cast<float>(pixel.a) / 255);

    const int pitch = _width * static_cast<int>(sizeof(Color));
    // The surface borrows `pixels`, which is declared before it and so is destroyed after it.
    const SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _width, _height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    Bytes bytes;
    SDL_RWops stream = appendingStream(bytes);
    // The 0 tells the encoder not to close the stream, which has no function for that.
    const bool encoded = surface && (jpeg ? IMG_SaveJPG_RW(surface.get(), &stream, 0, JpegQuality)
                                          : IMG_SavePNG_RW(surface.get(), &stream, 0)) == 0;
    return encoded && files::write(path, bytes);
}

} // namespace engine
