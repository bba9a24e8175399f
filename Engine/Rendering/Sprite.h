#pragma once

#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/Node.h"

#include <optional>

namespace engine {

/// A node with a texture and a way to draw it.
class TexturedNode : public Node {
public:
    Texture* getTexture() const { return _texture; }

    Effect* getEffect() const { return _effect; }
    /// Null brings back the standard shader.
    void setEffect(Effect* effect) { setAndRedraw(_effect, effect); }
    /// Gives the node a new effect of its own, and returns it.
    Effect* setShader(Shader* shader);
    Blend getBlend() const { return _blend; }
    void setBlend(Blend blend) { setAndRedraw(_blend, blend); }

protected:
    Retained<Texture> _texture;
    Retained<Effect> _effect;
    Blend _blend = Blend::Premultiplied;
};

/// A picture, placed by its centre and stretched to its content size. Without a texture it draws nothing.
class Sprite : public TexturedNode {
public:
    explicit Sprite(Texture* texture = nullptr);
    explicit Sprite(const std::string& pictureName);

    /// Shows the whole of another picture, and takes its size.
    void setTexture(Texture* texture);
    void setTexture(const std::string& pictureName);
    /// Shows only this part, given in points from the texture's first row and column, and takes its size.
    void setTextureRect(const Rect& rect);

    void setFlippedX(bool flipped) { setAndRedraw(_flippedX, flipped); }
    void setFlippedY(bool flipped) { setAndRedraw(_flippedY, flipped); }
    /// Turned off, the shader gets tint and opacity as they stand, to read as data.
    void setPremultiplyColor(bool premultiply) { setAndRedraw(_premultiplyColor, premultiply); }

protected:
    void draw(Renderer& renderer, const Transform& toTarget, Color color) override;

private:
    friend class SpriteBatch;

    Rect _textureArea{0, 0, 1, 1};
    const TexturedNode* _batch = nullptr; // Only counts while it is the parent.
    bool _flippedX = false;
    bool _flippedY = false;
    bool _premultiplyColor = true;
};

/// A parent for many sprites of one picture. They take its effect and blend, and so share one draw call.
class SpriteBatch : public TexturedNode {
public:
    explicit SpriteBatch(Texture* texture);
    explicit SpriteBatch(const std::string& pictureName);

    /// A new child sprite with the batch's texture.
    Sprite* addSprite();
};

/// The widths of a picture's borders, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets all(float width) { return {width, width, width, width}; }
};

/// A picture whose middle stretches to the content size while its corners keep their shape. Placed by its centre.
class NineSlice : public TexturedNode {
public:
    /// Without insets, each border is a third of the picture.
    explicit NineSlice(const std::string& pictureName, std::optional<Insets> insets = {});

    /// Keeps the content size.
    void setTexture(Texture* texture) { setAndRedraw(_texture, texture); }
    void setInsets(std::optional<Insets> insets) { setAndRedraw(_insets, insets); }

protected:
    void draw(Renderer& renderer, const Transform& toTarget, Color color) override;

private:
    std::optional<Insets> _insets;
};

} // namespace engine
