#include "Engine/Rendering/RenderTarget.h"

#include "Engine/Rendering/Renderer.h"

namespace engine {
namespace {

Texture* makeTexture(Size size, float density) {
    // Not the window's scale: a picture made for it would look otherwise than one made afresh once the window has
    // been resized, and a page kept through a resize would keep it.
    if (density <= 0)
        density = textures::AssetDensity;
    const auto pixels = [density](float points) {
        return std::max(1, static_cast<int>(std::lround(points * density)));
    };
    return make<Texture>(pixels(size.width), pixels(size.height), Texture::Format::Rgba, density);
}

Surface surfaceOf(Texture& texture) {
    return {&texture, {0, 0, texture.getPixelWidth(), texture.getPixelHeight()}, texture.getSize()};
}

} // namespace

RenderTarget::RenderTarget(Size size, float density, DepthStencil buffers) : Sprite(makeTexture(size, density)) {
    setFlippedY(true);
    if (buffers == DepthStencil::Depth24Stencil8)
        _texture->addDepthStencil();
}

void RenderTarget::clear(Color color) {
    Renderer::clear(surfaceOf(*_texture), color);
}

void RenderTarget::render(Node& node) {
    if (node.isVisible())
        renderer().render(node, node.toParentTransform(), surfaceOf(*_texture));
}

Sprite* RenderTarget::makeSprite() const {
    auto* sprite = make<Sprite>(getTexture());
    sprite->setFlippedY(true);
    return sprite;
}

Image RenderTarget::toImage() const {
    return Renderer::read(surfaceOf(*_texture));
}

Image capture(Node& node, float scale) {
    if (node.getContentSize().empty() || scale <= 0)
        return {};
    const Surface surface = surfaceOf(*makeTexture(node.getContentSize(), scale));
    renderer().render(node, {}, surface);
    return Renderer::read(surface);
}

} // namespace engine
