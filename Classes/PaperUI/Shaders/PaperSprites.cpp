/*
 * Draws sprites with paper grain, with a light that stays fixed on the screen, or with both. GLSL
 * pieces are joined into one shader per class, and each constructor calls initSprite() to install
 * it and fill its uniforms. The light is worked out in world coordinates, so the shader must know
 * the sprite's size and lower left corner. A timer compares the world position with the last one
 * reported, because a moving parent shifts the sprite without any call to it.
 */
#include "PaperUI/Shaders/PaperSprites.h"

#include "Engine/Scene/Stage.h"
#include "PaperUI/Resources/TextureMgrPaper.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr const char* NoisePicture = "UI/paper/noise.png";
constexpr const char* LightPicture = "UI/paper/shadow-2.png";
constexpr float PositionInterval = 0.05F;
constexpr std::string_view PositionTimer = "light position";

// Colours are straight, not premultiplied, from the samples to the result; the sprites blend accordingly.
constexpr std::string_view Common = R"glsl(
uniform float u_my_texture_width;
uniform float u_my_texture_height;
)glsl";

// The switch is a float, set to 0 for a picture and 2 for a plain colour, with the test at 1
// between them. A plain colour comes from v_color alone, without sampling the texture.
constexpr std::string_view Base = R"glsl(
uniform float u_is_color_texture;

// A picture keeps its colours, and fades with the sprite's opacity.
vec4 baseColor() {
    return u_is_color_texture >= 1.0 ? v_color : straight(texel(u_texture, v_texCoord)) * vec4(vec3(1.0), v_color.a);
}
)glsl";

// A noise value of 0.8 at strength 1 multiplies the colour by 0.8, at strength 0.5 by 0.9, and at
// strength 0 leaves it alone. The level is given as 0 because the coordinates jump at each tile's
// edge, which would upset an automatic choice of level.
constexpr std::string_view NoiseStep = R"glsl(
uniform sampler2D u_texture_noise;
uniform float u_noise_strength;
uniform float u_noise_texture_width;
uniform float u_noise_texture_height;

// The noise picture tiles the sprite at one pixel to a point.
vec4 grain(vec4 c) {
    if (c.a > 0.00001) {
        vec2 size = vec2(u_noise_texture_width, u_noise_texture_height);
        vec2 at = mod(vec2(u_my_texture_width, u_my_texture_height) * v_texCoord, size) / size;
        float n = straight(textureLod(u_texture_noise, at, 0.0)).r;
        c.rgb *= 1.0 - (1.0 - n) * u_noise_strength;
    }
    return c;
}
)glsl";

// Texture coordinates run downwards and world coordinates upwards, hence the two flips of y. In
// the upper branch a base of 0.98 under a light of 0.5 becomes 0.99, and a light of 0 leaves the
// base unchanged, so bright paper is not darkened. The light's alpha counts for 0.7 at most.
// Pixels outside the light's area keep their colour, and an area of zero width or height holds no
// pixels, so it is not divided by.
constexpr std::string_view LightStep = R"glsl(
uniform sampler2D u_texture_light;
uniform float u_my_texture_x;
uniform float u_my_texture_y;
uniform float u_light_texture_x;
uniform float u_light_texture_y;
uniform float u_light_texture_width;
uniform float u_light_texture_height;

// Overlay, but with 1 where the textbook has 2 in the upper branch: bright paper only warms a little.
float overlay(float b, float l) {
    return b < 0.5 ? 2.0 * b * l : 1.0 - (1.0 - b) * (1.0 - l);
}

vec4 light(vec4 c) {
    vec2 world = vec2(u_my_texture_width * v_texCoord.x + u_my_texture_x,
                      u_my_texture_height * (1.0 - v_texCoord.y) + u_my_texture_y);
    vec2 corner = vec2(u_light_texture_x, u_light_texture_y);
    vec2 size = vec2(u_light_texture_width, u_light_texture_height);
    if (all(greaterThanEqual(world, corner)) && all(lessThan(world, corner + size))) {
        vec2 share = (world - corner) / size;
        vec4 l = straight(textureLod(u_texture_light, vec2(share.x, 1.0 - share.y), 0.0));
        float a = l.a * 0.7;
        vec3 lit = vec3(overlay(c.r, l.r), overlay(c.g, l.g), overlay(c.b, l.b));
        c.rgb = lit * a + c.rgb * (1.0 - a);
    }
    return c;
}
)glsl";

constexpr std::string_view NoiseMain = R"glsl(
void main() {
    fragColor = grain(baseColor());
}
)glsl";

// Light comes before grain, so the grain also darkens what the light has brightened. Pixels that
// are almost transparent skip both.
constexpr std::string_view LightNoiseMain = R"glsl(
void main() {
    vec4 c = baseColor();
    if (c.a > 0.00001)
        c = grain(light(c));
    fragColor = c;
}
)glsl";

// This shader is built without Base, so it has no colour switch and samples its picture directly.
constexpr std::string_view LightMain = R"glsl(
void main() {
    vec4 c = straight(texel(u_texture, v_texCoord)) * vec4(vec3(1.0), v_color.a);
    fragColor = c.a <= 0.000001 ? c : light(c);
}
)glsl";

// The order of the pieces matters: GLSL needs uniforms and functions declared before they are
// used, so Common goes first and the piece with main() last.
Shader* program(std::initializer_list<std::string_view> pieces) {
    std::string source;
    for (const std::string_view piece : pieces)
        source += piece;
    return Shader::get(source);
}

/// Gives the sprite its shader, with the colour as it stands and a blend for straight results.
Effect& install(Sprite& sprite, Shader* shader) {
    sprite.setPremultiplyColor(false);
    sprite.setBlend(Blend::Straight);
    return *sprite.setShader(shader);
}

// The size is given in pixels rather than points, which is what makes one noise pixel cover one
// point of the sprite.
void bindNoise(Effect& effect) {
    Texture* noise = textures::load(NoisePicture);
    effect.setTexture("u_texture_noise", noise);
    if (noise) {
        effect.setUniform("u_noise_texture_width", static_cast<float>(noise->getPixelWidth()));
        effect.setUniform("u_noise_texture_height", static_cast<float>(noise->getPixelHeight()));
    }
}

void setOwnSize(Effect& effect, Size size) {
    effect.setUniform("u_my_texture_width", size.width);
    effect.setUniform("u_my_texture_height", size.height);
}

Texture* lightPicture() {
    return TextureMgrPaper::getInstance()->getTexture(LightPicture);
}

void setLight(Effect& effect, Texture* texture, Rect area) {
    effect.setTexture("u_texture_light", texture);
    effect.setUniform("u_light_texture_x", area.origin.x);
    effect.setUniform("u_light_texture_y", area.origin.y);
    effect.setUniform("u_light_texture_width", area.size.width);
    effect.setUniform("u_light_texture_height", area.size.height);
}

/// The world position of a sprite's anchor, if it has a parent.
std::optional<Vec2> worldPosition(const Node& sprite) {
    if (const Node* parent = sprite.getParent())
        return parent->convertToWorldSpace(sprite.getPosition());
    return std::nullopt;
}

/// Tells the shader where the sprite, taken as centred on its position, now lies. Only a change is written.
bool reportPosition(const Node& sprite, Vec2& reported, Effect& effect) {
    const std::optional<Vec2> world = worldPosition(sprite);
    if (!world || *world == reported)
        return false;
    reported = *world;
    const Size size = sprite.getContentSize();
    effect.setUniform("u_my_texture_x", world->x - size.width / 2);
    effect.setUniform("u_my_texture_y", world->y - size.height / 2);
    return true;
}

// A missing texture gives a null sprite instead of one without a picture, so callers of the create
// methods have to check.
template <class T>
T* made(Texture* texture) {
    if (!texture)
        return nullptr;
    return make<T>(texture);
}

// Stretches the shared white texture to the wanted size. The constructor has set the switch for a
// picture, so it is raised to 2 here, after construction; otherwise the shader would show the
// white texture and ignore the colour.
template <class T>
T* madeOfColor(Color color, Size size) {
    T* sprite = made<T>(textures::white());
    if (sprite) {
        sprite->setContentSize(size);
        sprite->setColor(color);
        sprite->setOpacity(255);
        sprite->getEffect()->setUniform("u_is_color_texture", 2.F);
    }
    return sprite;
}

} // namespace

NoiseSprite* NoiseSprite::createSpriteWithColor(Color color, Size size) {
    return madeOfColor<NoiseSprite>(color, size);
}

NoiseSprite* NoiseSprite::createSprite(const std::string& pictureName) {
    return made<NoiseSprite>(textures::load(pictureName));
}

NoiseSprite* NoiseSprite::createSprite(Texture* texture) {
    return made<NoiseSprite>(texture);
}

NoiseSprite::NoiseSprite(Texture* texture) : Sprite(texture) {
    initSprite();
}

void NoiseSprite::initSprite() {
    Effect& effect = install(*this, program({Common, Base, NoiseStep, NoiseMain}));
    bindNoise(effect);
    setOwnSize(effect, getContentSize());
    effect.setUniform("u_is_color_texture", 0.F);
    setNoiseStrength(1);
}

void NoiseSprite::setNoiseStrength(float strength) {
    getEffect()->setUniform("u_noise_strength", strength);
}

// The shader scales texture coordinates by the sprite's size, so a new size must reach it, or the
// grain would be stretched. The check covers a sprite that has no effect yet.
void NoiseSprite::setContentSize(Size size) {
    Sprite::setContentSize(size);
    if (getEffect())
        setOwnSize(*getEffect(), size);
}

LightNoiseSprite* LightNoiseSprite::createSpriteWithColor(Color color, Size size) {
    return madeOfColor<LightNoiseSprite>(color, size);
}

LightNoiseSprite* LightNoiseSprite::createSprite(const std::string& pictureName) {
    return made<LightNoiseSprite>(textures::load(pictureName));
}

LightNoiseSprite* LightNoiseSprite::createSprite(Texture* texture) {
    return made<LightNoiseSprite>(texture);
}

LightNoiseSprite::LightNoiseSprite(Texture* texture) : Sprite(texture) {
    initSprite();
}

void LightNoiseSprite::initSprite() {
    Effect& effect = install(*this, program({Common, Base, NoiseStep, LightStep, LightNoiseMain}));
    bindNoise(effect);
    effect.setUniform("u_noise_strength", 1.F);
    setOwnSize(effect, getContentSize());
    effect.setUniform("u_is_color_texture", 0.F);

    // The light's top edge stands 102 points above the top of the safe area.
    Texture* light = lightPicture();
    const Size lightSize = light ? light->getSize() : Size{};
    const Size visible = stage().getVisibleSize();
    const Rect safe = stage().getSafeArea();
    // On a screen 750 wide the light starts at x = -139, and on one 1080 wide at 165 - 139 = 26,
    // so it keeps its place relative to a centred 750-wide layout. Subtracting the light's height
    // turns its top edge into the lower corner that the shader expects.
    setLight(effect, light, {{(visible.width - 750) / 2 - 139, safe.maxY() + 102 - lightSize.height}, lightSize});
    schedule(PositionTimer, PositionInterval, [this](float) { checkPosition(); });
}

void LightNoiseSprite::setNoiseStrength(float strength) {
    getEffect()->setUniform("u_noise_strength", strength);
}

// Replaces the picture and its area together, in world coordinates. The area may differ from the
// texture's own size, in which case the light is stretched to fit.
void LightNoiseSprite::setLightTexture(Texture* texture, float x, float y, float width, float height) {
    setLight(*getEffect(), texture, {{x, y}, {width, height}});
}

// Moves the light and keeps its picture and size.
void LightNoiseSprite::setLightTexturePosition(float x, float y) {
    getEffect()->setUniform("u_light_texture_x", x);
    getEffect()->setUniform("u_light_texture_y", y);
}

void LightNoiseSprite::setContentSize(Size size) {
    Sprite::setContentSize(size);
    if (getEffect())
        setOwnSize(*getEffect(), size);
}

// Reports the move at once rather than at the next tick, up to 0.05 seconds later, so the light
// does not lag behind the sprite.
void LightNoiseSprite::setPosition(Vec2 position) {
    Sprite::setPosition(position);
    if (getEffect())
        checkPosition();
}

void LightNoiseSprite::checkPosition() {
    reportPosition(*this, _reportedPosition, *getEffect());
}

LightSprite* LightSprite::createSprite(const std::string& pictureName) {
    return made<LightSprite>(textures::load(pictureName));
}

LightSprite* LightSprite::createSprite(Texture* texture) {
    return made<LightSprite>(texture);
}

LightSprite::LightSprite(Texture* texture) : Sprite(texture) {
    initSprite();
}

void LightSprite::initSprite() {
    Effect& effect = install(*this, program({Common, LightStep, LightMain}));
    // The light's top edge stands at the top of the screen.
    Texture* light = lightPicture();
    const Size lightSize = light ? light->getSize() : Size{};
    // The left edge is -139 whatever the screen's width, unlike in LightNoiseSprite, which centres
    // its layout first.
    setLight(effect, light, {{-139, stage().getVisibleSize().height - lightSize.height}, lightSize});
    schedule(PositionTimer, PositionInterval, [this](float) { checkPosition(); });
}

// The sprite's size first reaches the shader here, because initSprite() does not set it. Size and
// corner are thus written in the same call.
void LightSprite::checkPosition() {
    // A change of size reaches the shader with the next move.
    if (reportPosition(*this, _reportedPosition, *getEffect()))
        setOwnSize(*getEffect(), getContentSize());
}

} // namespace tilvaro
