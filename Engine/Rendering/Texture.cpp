/*
 * Keeps pictures in OpenGL ES textures and caches them by name. Pixels are uploaded on
 * construction, while mipmaps wait for the next `bind`, and the framebuffer and depth-stencil
 * buffer are made when first asked for. A change of the pixels renews the stamp through `touch`,
 * except in `write`. The cache holds a reference to each of its textures, so the plain pointers it
 * gives out stay good only while it or another holder keeps them. Methods that reach OpenGL need
 * its context to be current.
 */
#include "Engine/Rendering/Texture.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Redraw.h"
#include "Engine/Base/Tasks.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Mesh.h"

#include <GLES3/gl3.h>

#include <map>

namespace engine {
namespace {

int textureCount = 0;

/// Leaves the new texture bound.
GLuint createTexture() {
    ++textureCount;
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return handle;
}

void fillTexture(int width, int height, Texture::Format format, const void* pixels) {
    const bool coverage = format == Texture::Format::Coverage;
    // Rows are packed without padding. With the default alignment of 4, a coverage row 5 pixels
    // wide would be read as 8 bytes. The setting stays in the context, and `write` relies on it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, width, height, 0, coverage ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
    // Coverage textures get no mipmaps, and a filter that asks for them would leave the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, coverage ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
    // Every channel reads the one stored byte, so coverage 128 comes out as 128 in all four: white
    // at half opacity, already premultiplied.
    if (coverage)
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

} // namespace

Texture::Texture(int width, int height, Format format, float density)
    : _handle(createTexture()),
      _width(width),
      _height(height),
      _density(density),
      _mipmapped(format == Format::Rgba),
      _mipmapsStale(_mipmapped) {
    // Passing no pixels would leave the contents undefined, so zeros are uploaded. The cast comes
    // first to make the whole product a `size_t`.
    const std::vector<uint8_t> zeros(static_cast<size_t>(width) * height *
                                     (format == Format::Rgba ? sizeof(Color) : 1));
    fillTexture(width, height, format, zeros.data());
    touch();
}

Texture::Texture(Image image, float density)
    : _handle(createTexture()),
      _width(image.width()),
      _height(image.height()),
      _density(density),
      _mipmapped(true),
      _mipmapsStale(true) {
    // Multiplying before the upload keeps the hidden colour of transparent pixels out of filtering
    // and mipmaps. Opaque pixels would not change, so they are skipped.
    for (Color& pixel : image.pixels())
        if (pixel.a != 255)
            pixel = premultiplied(pixel);
    fillTexture(_width, _height, Format::Rgba, image.pixels().data());
    touch();
}

Texture::~Texture() {
    --textureCount;
    // OpenGL ignores the name 0, so buffers that were never made need no check.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_depthStencil);
    glDeleteTextures(1, &_handle);
}

int Texture::liveCount() {
    return textureCount;
}

void Texture::touch() {
    _stamp = redraw::newStamp();
    redraw::request();
}

void Texture::write(int column, int row, int width, std::span<const uint8_t> coverage) {
    // A new glyph of the shared glyph pages is no change of every text drawn from them.
    redraw::request();
    bind(0);
    // The height follows from the data: 60 bytes at width 12 are 5 rows. `width` must be above 0.
    const int height = static_cast<int>(coverage.size()) / width;
    glTexSubImage2D(GL_TEXTURE_2D, 0, column, row, width, height, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
}

void Texture::bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _handle);
    // Several changes between two binds cost one rebuild. It has to follow the bind, as it works
    // on the texture bound to the active unit.
    if (std::exchange(_mipmapsStale, false))
        glGenerateMipmap(GL_TEXTURE_2D);
}

unsigned Texture::framebuffer(bool forDrawing) {
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle, 0);
    }
    // The marks are set before the drawing happens, and a later `bind` clears the stale one. Ask
    // again before each new round of drawing, or the mipmaps keep showing the old pixels.
    if (forDrawing) {
        _mipmapsStale = _mipmapped;
        touch();
    }
    return _framebuffer;
}

void Texture::addDepthStencil() {
    if (_depthStencil != 0)
        return;
    glGenRenderbuffers(1, &_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
    // Only a newly made framebuffer comes back bound, hence the explicit bind. Attaching buffers
    // changes no pixels, so it is not asked for as drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer(false));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
}

namespace {

int attachedBits(unsigned framebuffer, GLenum attachment, GLenum size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    GLint kind = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
    GLint bits = 0;
    // Asking for the size of an attachment that is not there is an OpenGL error, so its kind is
    // checked first and the answer stays 0.
    if (kind != GL_NONE)
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, size, &bits);
    return bits;
}

} // namespace

int Texture::depthBits() {
    return attachedBits(framebuffer(false), GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
}

int Texture::stencilBits() {
    return attachedBits(framebuffer(false), GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
}

namespace textures {
namespace {

/// By the name asked for, so whoever changes the search paths calls `forgetAll`.
std::map<std::string, Retained<Texture>>& cache() {
    static std::map<std::string, Retained<Texture>> instance;
    return instance;
}

Texture* cached(const std::string& name) {
    const auto found = cache().find(name);
    return found == cache().end() ? nullptr : found->second.get();
}

Texture* store(const std::string& name, std::optional<Image> image) {
    // A failure is not remembered, so the next request for the name tries again.
    if (!image)
        return nullptr;
    const float density = std::filesystem::path(name).is_absolute() ? 1 : AssetDensity;
    return cache()[name] = make<Texture>(std::move(*image), density);
}

} // namespace

Texture* load(const std::string& name) {
    Texture* texture = cached(name);
    return texture ? texture : store(name, Image::load(name));
}

void loadAsync(const std::string& name, std::function<void(Texture*)> completion) {
    auto image = std::make_shared<std::optional<Image>>();
    // Held from here to the completion, so that forgetting the name in the meantime cannot take
    // the texture away.
    const Retained<Texture> known = cached(name);
    tasks::run(
        [image, name, needed = !known] {
            if (needed)
                *image = Image::load(name);
        },
        [image, name, known, completion = std::move(completion)] {
            // Another request may have stored the picture during the decoding. Its texture is then
            // used and the decoded image dropped, so both callers share one.
            Texture* texture = known ? known.get() : cached(name);
            texture = texture ? texture : store(name, std::move(*image));
            if (completion)
                completion(texture);
        });
}

Texture* white() {
    static const Retained<Texture> texture = make<Texture>(Image(1, 1, colors::White));
    return texture;
}

std::vector<std::string> cachedNames() {
    std::vector<std::string> names;
    names.reserve(cache().size());
    for (const auto& entry : cache())
        names.push_back(entry.first);
    return names;
}

void forget(const std::string& name) {
    // The cache may be the last holder, and plain pointers may still be in use during this frame.
    if (Texture* texture = cached(name))
        texture->keepForFrame();
    cache().erase(name);
}

void forgetUnused() {
    // The one holder is the cache itself. Plain pointers do not count, and nothing here keeps the
    // texture for the rest of the frame.
    std::erase_if(cache(), [](const auto& entry) { return entry.second->holders() == 1; });
}

namespace {
bool unusedToGo = false;
} // namespace

void forgetUnusedAfterFrame() {
    unusedToGo = true;
}

void endFrame() {
    if (std::exchange(unusedToGo, false))
        forgetUnused();
}

void forgetAll() {
    // The old map lives until the loop ends, so each texture is kept for the frame before the
    // cache's reference goes.
    for (const auto& entry : std::exchange(cache(), {}))
        entry.second->keepForFrame();
}

} // namespace textures
} // namespace engine
