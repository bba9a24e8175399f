/*
 * Draws sprites that use the paper shaders and compares pixels of the result with shades worked
 * out beforehand. Grain is turned off wherever an exact shade is expected and examined by
 * statistics where it is on. The light is a picture laid over a fixed area of the screen, so the
 * tests place sprites inside, across and outside that area and move them to see when the shader
 * learns of it. The last test mainly yields a screenshot for the eye.
 */
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/Image.h"
#include "PaperUI/Resources/TextureMgrPaper.h"
#include "PaperUI/Shaders/PaperSprites.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

// Allows a difference in each channel, alpha included, because blending and rounding may shift a
// shade by a step or two.
MATCHER_P2(IsNear, expected, tolerance, "") {
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && near(arg.a, expected.a);
}

class ShaderSprites : public testing::Test, public engine::test::Harness {
protected:
    ShaderSprites() {
        test::Installation::loadTexts();
        ThemeMgr::setupLookResources(AppTheme::Modern);
        // A white background makes transparent parts recognisable, since they must read as pure
        // white.
        stage().setClearColor(colors::White);
    }

    /// A light picture of one colour, laid over the square (0, 0) to (200, 200) of the screen.
    static Texture* plainLight(Color color) { return make<Texture>(Image(4, 4, color)); }

    /// A flat grey sprite without grain, whose light is `light` over the lower left of the screen.
    LightNoiseSprite& greySprite(int grey, Color light, Vec2 position) {
        auto* sprite = LightNoiseSprite::createSpriteWithColor({grey, grey, grey}, {100, 100});
        // With grain the shade would vary from pixel to pixel and the light's effect could not be
        // compared with a single number.
        sprite->setNoiseStrength(0);
        sprite->setLightTexture(plainLight(light), 0, 0, 200, 200);
        scene().addChild(sprite);
        sprite->setPosition(position);
        return *sprite;
    }

private:
    // As a member it is built before the constructor's body runs, so it is in place when that body
    // loads texts and resources, and it is gone before the harness is taken down.
    test::Installation _installation;
};

TEST_F(ShaderSprites, GrainDarkensByItsStrengthAndIgnoresTheAlphaGiven) {
    auto* sprite = NoiseSprite::createSpriteWithColor({200, 180, 150, 128}, {300, 100});
    scene().addChild(sprite);
    sprite->setPosition({375, 600});
    sprite->setNoiseStrength(0);
    EXPECT_THAT(pixelAt({375, 600}), IsNear(Color(200, 180, 150), 1)) << "opaque, whatever the colour's alpha";

    sprite->setNoiseStrength(1);
    const Image screen = screenshot();
    int darker = 0;
    int sum = 0;
    std::set<int> shades;
    // The samples keep inside the sprite, which is 300 wide around x = 375 and so covers 225 to
    // 525. Steps of 3 give 90 columns and 27 rows, the numbers by which the sum is divided below.
    for (int x = 240; x < 510; x += 3)
        for (int y = 690; y < 770; y += 3) {
            const Color pixel = screen.at(x, y);
            // Grain may only darken the red of 200; the extra 1 allows for rounding.
            EXPECT_LE(pixel.r, 201);
            darker += pixel.r < 195;
            sum += pixel.r;
            shades.insert(pixel.r);
        }
    EXPECT_GT(shades.size(), 10U) << "grain, not a flat shade";
    EXPECT_GT(darker, 100);
    EXPECT_GT(sum / (90 * 27), 160) << "fine grain that leaves the colour recognisable";
}

TEST_F(ShaderSprites, ATexturedSpriteShowsItsPictureUntintedAndKeepsTransparency) {
    // Image rows count from the top, so rows 0 to 3 fill the upper half with green and the lower
    // half stays clear.
    Image picture(8, 8, colors::Transparent);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 4; ++y)
            picture.at(x, y) = Color(40, 160, 90);
    // createSprite also takes a file name, so the lambdas pick the version for a texture and bring
    // the three classes to one signature.
    const std::array<std::function<Sprite*(Texture*)>, 3> makers{
        [](Texture* texture) { return NoiseSprite::createSprite(texture); },
        [](Texture* texture) { return LightSprite::createSprite(texture); },
        [](Texture* texture) { return LightNoiseSprite::createSprite(texture); }};
    for (const auto& maker : makers) {
        // The sprites share one place on the screen, and one left over from the previous round
        // would show through the clear half.
        scene().removeAllChildren();
        Sprite* sprite = maker(make<Texture>(picture));
        ASSERT_NE(sprite, nullptr);
        sprite->setContentSize({200, 200});
        // Multiplied by red, the picture's (40, 160, 90) would become (40, 0, 0). The later
        // comparison of green with red would then fail.
        sprite->setColor(colors::Red);
        // The two classes with grain are asked for one by one; the sprite that has only light
        // passes neither cast and needs no change.
        if (auto* grain = dynamic_cast<NoiseSprite*>(sprite))
            grain->setNoiseStrength(0);
        if (auto* grain = dynamic_cast<LightNoiseSprite*>(sprite))
            grain->setNoiseStrength(0);
        scene().addChild(sprite);
        sprite->setPosition({375, 1000});
        advance(0.1);
        // The sprite covers heights 900 to 1100, so 950 lies in the lower, clear half and 1050 in
        // the green one.
        EXPECT_EQ(pixelAt({375, 950}), colors::White) << "the picture's clear half";
        const Color top = pixelAt({375, 1050});
        EXPECT_LT(top.r, 120) << "not tinted red";
        EXPECT_GT(top.g, top.r);
        sprite->setOpacity(0);
        EXPECT_EQ(pixelAt({375, 1050}), colors::White) << "it fades with its opacity";
    }
    EXPECT_EQ(NoiseSprite::createSprite("no such picture.png"), nullptr);
    EXPECT_EQ(LightSprite::createSprite(nullptr), nullptr);
}

// A grey level, the light laid over it and the grey level that should come out.
struct OverlayCase {
    int grey;
    Color light;
    int expected;
};

TEST_F(ShaderSprites, LightOverlaysItsPictureWhereItLies) {
    // a = 0.7 of the light's alpha; dark greys take 2 b l, light ones 1 - (1 - b)(1 - l).
    for (const auto& [grey, light, expected] :
         {OverlayCase{64, colors::White, 108}, OverlayCase{191, Color(128, 128, 128), 214},
          OverlayCase{100, colors::White.withAlpha(0), 100}, OverlayCase{64, Color(255, 255, 255, 128), 86}}) {
        scene().removeAllChildren();
        greySprite(grey, light, {100, 100});
        // A plain layer of the same grey, outside the light's square, shows what the shade is
        // without the shader.
        scene().add<ColorLayer>(Color(grey, grey, grey), Size{100, 100})->setPosition({300, 50});
        step();
        EXPECT_THAT(pixelAt({100, 100}), IsNear(Color(expected, expected, expected), 2)) << grey;
        EXPECT_THAT(pixelAt({350, 100}), IsNear(Color(grey, grey, grey), 1));
    }
}

TEST_F(ShaderSprites, TheLightFollowsAMoveAtOnceAndAParentsMoveSoon) {
    LightNoiseSprite& sprite = greySprite(64, colors::White, {200, 100});
    step();
    // The light covers x < 200 of the screen: the sprite's left half is lit.
    EXPECT_THAT(pixelAt({160, 100}), IsNear(Color(108, 108, 108), 2));
    EXPECT_THAT(pixelAt({195, 100}), IsNear(Color(108, 108, 108), 2));
    EXPECT_THAT(pixelAt({205, 100}), IsNear(Color(64, 64, 64), 1)) << "the right half is out of the light";

    // The sprite now covers 210 to 310 and has left the light altogether. If the shader still used
    // the old place, 215 would be worked out as 170 and be lit.
    sprite.setPosition({260, 100});
    step();
    EXPECT_THAT(pixelAt({215, 100}), IsNear(Color(64, 64, 64), 1)) << "moved itself, it knows at once";

    auto* parent = scene().add<Node>();
    sprite.removeFromParent();
    parent->addChild(&sprite);
    // Gives the sprite time to take in its new parent before that parent moves.
    advance(0.1);
    // The sprite's own position stays at 260, so nothing tells it of this move. It picks up its
    // place on the screen only as time passes, here within 0.06.
    parent->setPosition({-100, 0}); // The sprite now covers 110..210.
    EXPECT_THAT(pixelAt({150, 100}), IsNear(Color(64, 64, 64), 1)) << "the shader still thinks it stands elsewhere";
    advance(0.06);
    EXPECT_THAT(pixelAt({150, 100}), IsNear(Color(108, 108, 108), 2));
}

TEST_F(ShaderSprites, LookLikePaper) {
    stage().setClearColor({250, 250, 250});
    auto* background = LightNoiseSprite::createSpriteWithColor({250, 250, 250}, stage().getVisibleSize());
    background->setPosition(stage().getVisibleSize().at(anchor::Center));
    scene().addChild(background);
    auto* frame = NoiseSprite::createSprite("UI/paper/frame.png");
    ASSERT_NE(frame, nullptr);
    frame->setNoiseStrength(0.45F);
    frame->setPosition({375, 700});
    scene().addChild(frame);
    auto* strip = LightNoiseSprite::createSprite("UI/paper/infolayer-base.png");
    strip->setNoiseStrength(0.65F);
    strip->setPosition({375, 1120});
    scene().addChild(strip);
    for (const float x : {62.F, 688.F}) {
        auto* button = LightSprite::createSprite("UI/paper/round-button.png");
        button->setPosition({x, 1250});
        scene().addChild(button);
    }
    advance(0.1);
    saveScreenshot("paper-surfaces");
    // The background's blue is 250, so a lower value in the middle of the frame must come from the
    // frame's picture or its grain.
    EXPECT_LT(pixelAt({375, 700}).b, 250) << "the frame's paper is warm";
}

} // namespace
} // namespace tilvaro
