#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace engine {

class Image;

/// A picture on the graphics device, with premultiplied alpha. It stays smooth when scaled down.
class Texture : public Object {
public:
    enum class Format {
        Rgba,
        Coverage, ///< One byte a pixel, drawn as white of that opacity.
    };

    /// `density` is the number of pixels to a design point.
    explicit Texture(Image image, float density = 1);
    /// A transparent texture.
    Texture(int width, int height, Format format, float density = 1);

    /// In design points.
    Size getSize() const { return Size{_width, _height} / _density; }
    int getPixelWidth() const { return _width; }
    int getPixelHeight() const { return _height; }

    /// Gives the texture's framebuffer a 24-bit depth and an 8-bit stencil buffer, for drawing into it.
    void addDepthStencil();
    /// The bits of the depth and stencil buffers of its framebuffer: 0 without them.
    int depthBits();
    int stencilBits();

    /// Fills a block of a coverage texture that nothing has been drawn from, with a transparent border around it that
    /// nothing is drawn from either. What was drawn from the rest looks as it did, so it does not count as changed.
    void write(int column, int row, int width, std::span<const uint8_t> coverage);

    /// How many textures exist, to show leaks.
    static int liveCount();

protected:
    ~Texture() override;

private:
    friend class Effect;
    friend class Renderer;

    void bind(int unit);
    /// For drawing into the texture or reading it back.
    unsigned framebuffer(bool forDrawing);
    /// Whether it has smaller copies of itself for drawing scaled down.
    bool isMipmapped() const { return _mipmapped; }
    /// Changes whenever the pixels may have.
    uint64_t stamp() const { return _stamp; }
    void touch();

    unsigned _handle = 0;
    unsigned _framebuffer = 0;
    unsigned _depthStencil = 0;
    int _width;
    int _height;
    float _density;
    bool _mipmapped;
    bool _mipmapsStale;
    uint64_t _stamp = 0;
};

/// The texture cache.
namespace textures {

/// The asset tree holds its pictures at this many pixels to a design point.
inline constexpr float AssetDensity = 2;

/// The picture of that name; a file given by its full path has one pixel to a point. Logs a failure and gives null.
Texture* load(const std::string& name);
/// Decodes on the worker and completes on the main thread, with null after a failure.
void loadAsync(const std::string& name, std::function<void(Texture*)> completion);
/// One white pixel.
Texture* white();

/// The names that the cache holds a picture for.
std::vector<std::string> cachedNames();

/// These only forget; a texture that is still in use lives on.
void forget(const std::string& name);
void forgetAll();
/// Forgets the pictures that nothing but the cache holds, so that they leave memory.
void forgetUnused();
/// Asks for `forgetUnused` once the objects of this frame have been let go: for a page that closes, so that the
/// pictures that only it showed go, while those that other pages show stay.
void forgetUnusedAfterFrame();
/// Does what `forgetUnusedAfterFrame` asked for. The stage calls this after letting go of a frame's objects.
void endFrame();

} // namespace textures
} // namespace engine
