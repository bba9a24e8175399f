/*
 * Draws pictures: a sprite hands the renderer one textured quad, a nine-slice a mesh of nine.
 * Sizes are in points, but the texture is addressed in shares from 0 to 1, counted from its first
 * row; as nodes count y upwards, both turn the vertical axis over. A batch draws nothing itself
 * and only lends its effect and blend to the sprites it made.
 */
#include "Engine/Rendering/Sprite.h"

#include "Engine/Rendering/Renderer.h"

#include <array>

namespace engine {
namespace {

/// Where a nine-slice is cut along one axis: the ends and the inner edges of its two borders.
std::array<float, 4> cuts(float length, float startBorder, float endBorder) {
    // Borders too wide for the length shrink by one factor, so that the inner cuts meet instead of
    // crossing: 20 and 40 on a length of 30 give 0, 10, 10, 30.
    const float borders = startBorder + endBorder;
    const float shrink = borders > length ? length / borders : 1;
    return {0, startBorder * shrink, length - endBorder * shrink, length};
}

} // namespace

Effect* TexturedNode::setShader(Shader* shader) {
    redraw::request();
    return _effect = make<Effect>(shader);
}

Sprite::Sprite(Texture* texture) {
    setAnchor(anchor::Center);
    setTexture(texture);
}

Sprite::Sprite(const std::string& pictureName) : Sprite(textures::load(pictureName)) {}

void Sprite::setTexture(Texture* texture) {
    setAndRedraw(_texture, texture);
    _textureArea = {0, 0, 1, 1};
    setContentSize(texture ? texture->getSize() : Size{});
}

void Sprite::setTexture(const std::string& pictureName) {
    setTexture(textures::load(pictureName));
}

void Sprite::setTextureRect(const Rect& rect) {
    if (_texture) {
        const Size whole = _texture->getSize();
        // Turns points into shares: in a picture of 200 by 100 points, the part at (50, 20) sized
        // 100 by 40 becomes (0.25, 0.2) sized 0.5 by 0.4.
        setAndRedraw(_textureArea, Transform{{1 / whole.width, 0}, {0, 1 / whole.height}, {}}(rect));
    }
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget, Color color) {
    // The batch is only compared, not read, until it proves to be the parent; a sprite moved
    // elsewhere falls back on its own effect and blend.
    const TexturedNode& style = _batch && _batch == getParent() ? *_batch : *this;
    const Paint paint{_texture, style.getEffect(), style.getBlend()};
    // A shader may read the colour as data, and replacing with nothing is still a change.
    const bool invisible = color.a == 0 && !paint.effect && paint.blend != Blend::Replace;
    if (!_texture || invisible)
        return;

    const Rect& area = _textureArea;
    // A negative extent reads the area backwards. Unflipped, a whole picture starts at y 1 with
    // height -1, which puts its last row at the node's bottom.
    const Rect shown{_flippedX ? area.maxX() : area.minX(), _flippedY ? area.minY() : area.maxY(),
                     _flippedX ? -area.size.width : area.size.width, _flippedY ? area.size.height : -area.size.height};
    renderer.addQuad(paint, toTarget, getBounds(), shown, _premultiplyColor ? premultiplied(color) : color);
}

SpriteBatch::SpriteBatch(Texture* texture) {
    _texture = texture;
}

SpriteBatch::SpriteBatch(const std::string& pictureName) : SpriteBatch(textures::load(pictureName)) {}

Sprite* SpriteBatch::addSprite() {
    auto* sprite = add<Sprite>(getTexture());
    sprite->_batch = this;
    return sprite;
}

NineSlice::NineSlice(const std::string& pictureName, std::optional<Insets> insets) : _insets(insets) {
    setAnchor(anchor::Center);
    if (!pictureName.empty())
        _texture = textures::load(pictureName);
    if (_texture)
        Node::setContentSize(_texture->getSize());
}

void NineSlice::draw(Renderer& renderer, const Transform& toTarget, Color color) {
    const Size size = getContentSize();
    if (!_texture || size.empty() || (color.a == 0 && !_effect))
        return;
    const Size picture = _texture->getSize();
    const Size third = picture / 3;
    const Insets insets = _insets.value_or(Insets{third.width, third.height, third.width, third.height});
    const auto xs = cuts(size.width, insets.left, insets.right);
    const auto ys = cuts(size.height, insets.bottom, insets.top);
    const auto us = cuts(1, insets.left / picture.width, insets.right / picture.width);
    const auto vs = cuts(1, insets.bottom / picture.height, insets.top / picture.height);

    // Neighbouring slices share their vertices, so that no crack can open between them.
    Mesh mesh;
    for (size_t row = 0; row < 4; ++row)
        for (size_t column = 0; column < 4; ++column)
            mesh.vertices.push_back({{xs[column], ys[row]}, {us[column], 1 - vs[row]}, premultiplied(color)});
    // Vertices are numbered row * 4 + column, and each cell is named by its lower-left one; 3 and
    // 7 end their rows and start no cell. The middle cell joins 5, 6, 10 and 9.
    for (const uint32_t corner : {0, 1, 2, 4, 5, 6, 8, 9, 10})
        mesh.addQuad(corner, corner + 1, corner + 5, corner + 4);
    if (renderer.isInView(toTarget, getBounds()))
        renderer.addMesh({_texture, _effect, _blend}, toTarget, mesh, colors::White);
}

} // namespace engine
