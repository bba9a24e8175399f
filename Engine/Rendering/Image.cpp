#include "Engine/Rendering/Image.h"

#include "Engine/Base/Log.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr int JpegQuality = 92;

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The codecs would start themselves on first use, but not safely from two threads.
void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    // SDL keeps the latest error of each thread, and frees it by itself only on the threads that it started.
    struct ThreadEnd {
        ThreadEnd() = default;
        ThreadEnd(const ThreadEnd&) = delete;
        ThreadEnd& operator=(const ThreadEnd&) = delete;
        ~ThreadEnd() { SDL_TLSCleanup(); }
    };
    [[maybe_unused]] thread_local const ThreadEnd threadEnd;
}

/// A stream that only appends to `bytes`.
SDL_RWops appendingStream(Bytes& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        Bytes& target = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const std::span added(static_cast<const uint8_t*>(data), size * count);
        target.insert(target.end(), added.begin(), added.end());
        return count;
    };
    return stream;
}

} // namespace

Image::Image(int width, int height, Color fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return std::nullopt;
    startCodecs();
    const SurfacePointer decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                                 SDL_FreeSurface);
    if (!decoded)
        return std::nullopt;
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;

    Image image(rgba->w, rgba->h);
    const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&image.at(0, row), rows + static_cast<ptrdiff_t>(row) * rgba->pitch, sizeof(Color) * rgba->w);
    return image;
}

std::optional<Image> Image::load(const std::filesystem::path& name) {
    std::optional<Image> image = decode(files::read(name));
    if (!image)
        logError("The picture ", name, files::exists(name) ? " is damaged" : " is missing");
    return image;
}

bool Image::save(const std::filesystem::path& path) const {
    if (empty())
        return false;
    startCodecs();
    const bool jpeg = path.extension() == ".jpg";
    std::vector<Color> pixels = _pixels;
    if (jpeg)
        for (Color& pixel : pixels)
            pixel = mix(colors::White, pixel.withAlpha(255), static_cast<float>(pixel.a) / 255);

    const int pitch = _width * static_cast<int>(sizeof(Color));
    const SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _width, _height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    Bytes bytes;
    SDL_RWops stream = appendingStream(bytes);
    const bool encoded = surface && (jpeg ? IMG_SaveJPG_RW(surface.get(), &stream, 0, JpegQuality)
                                          : IMG_SavePNG_RW(surface.get(), &stream, 0)) == 0;
    return encoded && files::write(path, bytes);
}

} // namespace engine
