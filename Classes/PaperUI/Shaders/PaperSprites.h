#pragma once

#include "Engine/Rendering/Sprite.h"

// The surfaces of the paper look. Grain comes from a small noise picture tiled at its own pixel size, light from a
// glow fixed on the screen, so that a sprite that moves passes through the light. Each draws with its own shader,
// so a node's tint colours only a sprite made from a colour; a picture fades with the node's opacity.

namespace tilvaro {

/// Grain: the noise picture darkens the sprite's colour by a chosen strength.
class NoiseSprite : public engine::Sprite {
public:
    /// A flat rectangle of that colour; its alpha is not used, the sprite is opaque.
    static NoiseSprite* createSpriteWithColor(engine::Color color, engine::Size size);
    /// Null when the picture cannot be loaded.
    static NoiseSprite* createSprite(const std::string& pictureName);
    static NoiseSprite* createSprite(engine::Texture* texture);

    explicit NoiseSprite(engine::Texture* texture);

    /// 0 leaves the colour alone; 1 multiplies it by the noise.
    void setNoiseStrength(float strength);
    void setContentSize(engine::Size size) override;

private:
    void initSprite();
};

/// Light, then grain.
class LightNoiseSprite : public engine::Sprite {
public:
    static LightNoiseSprite* createSpriteWithColor(engine::Color color, engine::Size size);
    static LightNoiseSprite* createSprite(const std::string& pictureName);
    static LightNoiseSprite* createSprite(engine::Texture* texture);

    explicit LightNoiseSprite(engine::Texture* texture);

    void setNoiseStrength(float strength);
    /// Lays another light picture over the rectangle (x, y, width, height) of the screen.
    void setLightTexture(engine::Texture* texture, float x, float y, float width, float height);
    /// Moves the light's lower-left corner on the screen.
    void setLightTexturePosition(float x, float y);

    void setContentSize(engine::Size size) override;
    /// Updates the light at once; a move of a parent reaches it within a twentieth of a second.
    void setPosition(engine::Vec2 position) override;

private:
    void initSprite();
    void checkPosition();

    engine::Vec2 _reportedPosition;
};

/// Light only: a picture with the screen's light over it, for button bases.
class LightSprite : public engine::Sprite {
public:
    static LightSprite* createSprite(const std::string& pictureName);
    static LightSprite* createSprite(engine::Texture* texture);

    explicit LightSprite(engine::Texture* texture);

private:
    void initSprite();
    void checkPosition();

    engine::Vec2 _reportedPosition;
};

} // namespace tilvaro
