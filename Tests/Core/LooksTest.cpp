/*
 * Covers how the app gets its colours and pictures: stored looks and resource folders, colours by
 * role, colour arithmetic, noise, and shaders judged by the pixels they leave. A test of stored
 * looks writes a value, relaunches and then asks the theme manager, since the value is read after
 * a relaunch. The drawing tests change one sprite step by step and capture it after a change, so
 * an earlier shader, texture or uniform stays in force until a later line replaces it. Expected
 * colours of captured pixels allow a small tolerance.
 */
#include "Core/Common/CommonFunc.h"
#include "Core/Grid/SudokuHelper.h"
#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Core/Looks/Noise.h"
#include "Core/Looks/ShaderDataMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Looks/XColorMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;

class Looks : public testing::Test, protected tilvaro::test::Installation {
protected:
    static ThemeMgr& theme() { return *ThemeMgr::getInstance(); }
};

TEST_F(Looks, AStoredLookWithoutASceneGivesWayToOneThatHasOne) {
    // The looks that were retired, the last two of them now read as the classic look; junk reads as the modern look
    // already.
    for (const char* stored : {"1", "2", "3", "4"}) {
        DataBaseSupport::getInstance()->setKeyValue("theme_type", stored);
        relaunch();
        // Makes sure the look was not modern to begin with, so that the next check shows a real
        // change.
        EXPECT_NE(theme().getCurTheme(), AppTheme::Modern) << stored;
        EXPECT_EQ(theme().ensureThemeAmong({AppTheme::Modern}), AppTheme::Modern) << stored;
    }
    theme().setCurTheme(AppTheme::Classic);
    // A look that is in the list stays, though the modern one is named first.
    EXPECT_EQ(theme().ensureThemeAmong({AppTheme::Modern, AppTheme::Classic}), AppTheme::Classic);
}

TEST_F(Looks, TheLanguagesFoldersComeBeforeTheLooks) {
    device.language = Language::Chinese;
    ThemeMgr::setupCommonResources();
    ThemeMgr::setupLookResources(AppTheme::Modern);
    // ElementsAre fixes the order too: the language's own folders have to come before those of the
    // look.
    EXPECT_THAT(files::searchPaths(), ElementsAre("ad", "res", "res/fonts", "sound", "res/zh-cn", "res/ads/icon",
                                                  "res/ads/zh-cn/android", "res/modern", "res/modern/pic"));
    EXPECT_EQ(stage().getVisibleSize().width, 750);

    device.language = Language::Other;
    // A second set-up starts the list afresh; folders of the earlier language and look must not
    // remain in it.
    ThemeMgr::setupCommonResources();
    ThemeMgr::setupLookResources(AppTheme::Classic);
    EXPECT_THAT(files::searchPaths(),
                ElementsAre("ad", "res", "res/fonts", "sound", "res/en", "res/ads/icon", "res/ads/en/android",
                            "res/classic", "res/classic/pic", "res/classic/common"));
    EXPECT_EQ(stage().getVisibleSize().width, 640);
    stage().shutDown();
}

TEST_F(Looks, TheClassicColoursFollowTheModeAndTheAccent) {
    EXPECT_EQ(theme().getColorOfBackground(), colors::Transparent);
    theme().setCurTheme(AppTheme::Classic);
    EXPECT_EQ(theme().getColorOfBackground(), Color(21, 21, 21));
    EXPECT_EQ(theme().getColorOfSudokuItemTextUser(), Color(23, 133, 216));

    theme().setCurThemeMode(ThemeMode::Light);
    EXPECT_EQ(theme().getColorOfMenuItemBase(3), Color(190, 190, 190));
    EXPECT_EQ(theme().getColorOfSudokuItemTextUser(), Color(24, 97, 199));
    theme().setDefaultColorIndex(2);
    EXPECT_EQ(theme().getColorOfSudokuItemTextUser(), Color(224, 105, 40));
    // 480 degrees is a full turn and 120 more, so the accent is turned by 120.
    EXPECT_EQ(theme().addDefaultColor(480), ColorMgr::addColorAngle({224, 105, 40}, 120));
}

// A stored id names the colour in which the look draws its role, white included, and back.
TEST_F(Looks, AStoredColourIdMeansItsRolesColourInTheLookInForce) {
    for (const auto& [pad, look] :
         {std::pair(SudokuPadTheme::Modern, Look::Modern), {SudokuPadTheme::Paper, Look::Paper}}) {
        theme().setSudokuPadTheme(pad);
        for (const ColorId id : {ColorId::Given, ColorId::Input, ColorId::Hint, ColorId::Error, ColorId::White}) {
            EXPECT_EQ(SudokuHelper::getSudokuColorByID(id), paletteOf(look).colorOf(id));
            EXPECT_EQ(SudokuHelper::getSudokuColorID(SudokuHelper::getSudokuColorByID(id)), id);
            if (look == Look::Paper) {
                EXPECT_EQ(XColorMgr::getColorByID(id), SudokuHelper::getSudokuColorByID(id));
                EXPECT_EQ(XColorMgr::getSudokuColorID(XColorMgr::getColorByID(id)), id);
            }
        }
        EXPECT_EQ(SudokuHelper::getSudokuColorID(Color(1, 2, 3)), ColorId::White);
    }
}

TEST(Shades, TurnAndDimAColourButKeepItsOpacity) {
    // An opacity of neither 0 nor 255, so one that is lost or reset shows up.
    const Color red{255, 0, 0, 99};
    EXPECT_EQ(ColorMgr::addColorAngle(red, 120), Color(0, 255, 0, 99));
    EXPECT_EQ(ColorMgr::addColorAngle(red, -120), Color(0, 0, 255, 99));
    EXPECT_EQ(ColorMgr::setColorLightness(red, 0.5F), Color(127, 0, 0, 99));
    EXPECT_EQ(ColorMgr::setColorSaturation(red, 0), Color(255, 255, 255, 99));

    std::uint8_t full = 255;
    std::uint8_t empty = 0;
    // Changes both arguments in place and keeps them 5 away from either end.
    ColorMgr::colorColor(full, empty);
    EXPECT_THAT((std::array{full, empty}), ElementsAre(250, 5));
}

/// How many pixels have each opacity.
std::map<int, int> opacities(const Bytes& pixels) {
    std::map<int, int> counts;
    // Every fourth byte from index 3 is the opacity of a pixel. The map sorts the counts, so the
    // matchers can name opacities in rising order.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        ++counts[pixels[i]];
    }
    return counts;
}

TEST(Noise, GrainIsSparseAndRepeatsWithItsSeed) {
    const GrainStyle style{.scale = 3, .mix = 0.6F, .level = 0.2F, .baseAlpha = 90, .strength = 120};
    EXPECT_EQ(generate_figma_style_noise(30, 20, style, 1), generate_figma_style_noise(30, 20, style, 1));
    EXPECT_NE(generate_figma_style_noise(30, 20, style, 1), generate_figma_style_noise(30, 20, style, 2));
    EXPECT_TRUE(PerlinNoise::createPerlinNoise(0, 5).empty());
    // Of 10,000 pixels more than 6000 stay clear and more than 300 get a grain; no third opacity
    // may occur.
    EXPECT_THAT(opacities(PerlinNoise::createPerlinNoise(100, 100)),
                ElementsAre(testing::Pair(0, testing::Gt(6000)), testing::Pair(64, testing::Gt(300))));
}

TEST(Noise, TheThresholdSetsHowMuchIsBlotted) {
    using testing::Key;
    // No noise lies below a threshold of 0, so nothing is blotted. At 0.5 some is, and at 1.1 all
    // of it, with the opacity 0.5 x 255 = 127.5 cut to 127.
    EXPECT_THAT(opacities(ValueNoise::generateValueNoise(60, 60, 2.5F, 0, 0.5F)), ElementsAre(Key(0)));
    EXPECT_THAT(opacities(ValueNoise::generateValueNoise(60, 60, 2.5F, 0.5F, 0.5F)), ElementsAre(Key(0), Key(127)));
    EXPECT_THAT(opacities(ValueNoise::generateValueNoise(60, 60, 2.5F, 1.1F, 0.5F)), ElementsAre(Key(127)));
}

// Passes when no channel is off by more than 3, which leaves room for rounding on the way through
// the renderer. The plus signs make byte-sized channels print as numbers.
MATCHER_P(IsNear, color, "") {
    *result_listener << +arg.r << ' ' << +arg.g << ' ' << +arg.b << ' ' << +arg.a;
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b),
                     std::abs(arg.a - color.a)}) <= 3;
}

// Bases are built before members, so the sprite is made after the harness and the installation are
// set up. Its texture is 100 pixels each way, so captured positions read as percentages.
class Drawing : public testing::Test, protected engine::test::Harness, protected tilvaro::test::Installation {
protected:
    static constexpr Color Grey{100, 100, 100};

    static Texture* plain(Color color) { return make<Texture>(Image(100, 100, color)); }
    static ShaderDataMgr& shaders() { return *ShaderDataMgr::getInstance(); }

    Sprite* sprite = make<Sprite>(plain(Grey));
};

TEST_F(Drawing, ACellBaseIsSplitByItsColourAndLightenedByItsOpacity) {
    constexpr Color Blue{68, 133, 170};
    constexpr Color Green{120, 158, 72};
    constexpr Color Red{164, 72, 72};
    struct Case {
        Color data;
        std::array<Color, 4> rightBelowLeftAbove;
    };
    sprite->setShader(shaders().getSudokuItemBaseProgram());
    // Colour and opacity carry data for the shader here. Premultiplied, the cases with a full
    // channel at opacity 0 would arrive as black and look alike.
    sprite->setPremultiplyColor(false);
    constexpr Color Light{102, 111, 125};
    for (const auto& [data, expected] :
         {Case{{0, 0, 0, 0}, {Grey, Grey, Grey, Grey}}, Case{{0, 0, 0, 255}, {Light, Light, Light, Light}},
          Case{{255, 0, 0, 0}, {Grey, Blue, Blue, Grey}}, Case{{0, 255, 0, 0}, {Green, Green, Blue, Grey}},
          Case{{0, 0, 255, 0}, {Red, Green, Blue, Grey}}}) {
        sprite->setColor(data);
        sprite->setOpacity(data.a);
        const Image image = capture(*sprite);
        EXPECT_THAT((std::array{image.at(90, 50), image.at(50, 90), image.at(10, 50), image.at(50, 10)}),
                    ElementsAre(IsNear(expected[0]), IsNear(expected[1]), IsNear(expected[2]), IsNear(expected[3])));
    }
}

TEST_F(Drawing, ADigitTakesOnlyItsShapeFromTheTexture) {
    sprite->setShader(shaders().getSudokuNumberProgram());
    sprite->setColor(ColorMgrModern::Input);
    sprite->setOpacity(128);
    EXPECT_THAT(capture(*sprite).at(50, 50), IsNear(ColorMgrModern::Input.withAlpha(128)));
}

TEST_F(Drawing, OnlyTheSolidPartOfAPanelIsMixed) {
    sprite->setShader(shaders().getTextureMixProgram())->setTexture("u_texture_mix", plain({200, 0, 100}));
    // A quarter of the way from 100 to the mixed-in texture: 100 + 100 / 4 = 125 in red and 100 -
    // 100 / 4 = 75 in green.
    EXPECT_THAT(capture(*sprite).at(50, 50), IsNear(Color(125, 75, 100)));
    sprite->setTexture(plain(Grey.withAlpha(200)));
    EXPECT_THAT(capture(*sprite).at(50, 50), IsNear(Grey.withAlpha(200)));
}

TEST_F(Drawing, TheEffectsFadeWhereTheyShould) {
    // Captures anew on each call, so it sees shaders and uniforms set since the last one.
    const auto opacityAt = [this](int column, int row) {
        return static_cast<double>(capture(*sprite).at(column, row).a);
    };
    CommonFunc::installSpriteShaderWithString(sprite, ShaderDataMgr::getShadowFragment());
    EXPECT_NEAR(opacityAt(50, 0), 149, 3);
    EXPECT_NEAR(opacityAt(50, 99), 0, 3);

    CommonFunc::installSpriteShaderWithString(sprite, ShaderDataMgr::getTipLayerEffectFragment());
    EXPECT_NEAR(opacityAt(50, 50), 255, 3);
    EXPECT_NEAR(opacityAt(50, 80), 24, 3);

    Effect* touch = CommonFunc::installSpriteShaderWithString(sprite, ShaderDataMgr::getMenuItemTouchEffectFragment());
    EXPECT_NEAR(opacityAt(60, 50), 255, 3);
    touch->setUniform("u_effect_enable", 1);
    touch->setUniform("u_touch_pos_x", 0.2F);
    EXPECT_NEAR(opacityAt(60, 50), 100, 3);
}

TEST_F(Drawing, PagesSlideInAndOutByAScreensWidth) {
    auto* page = scene().add<Layer>();
    std::vector<float> stops;
    const auto noteStop = [&stops](Node* node) { stops.push_back(node->getPosition().x); };
    CommonFunc::moveInLayer(page, true, noteStop);
    EXPECT_EQ(page->getPosition().x, -750);
    // Long enough for the slide to end. The callback notes where the page stands by then: 0 after
    // coming in, -750 after going out to the left.
    advance(0.25);
    CommonFunc::moveOutLayer(page, false, noteStop);
    advance(0.25);
    EXPECT_THAT(stops, ElementsAre(0, -750));
}

TEST_F(Drawing, TheBlockBackgroundRepeatsThreeNestedSquares) {
    DrawNode* wall = CommonFunc::createBlockBackground({90, 90}, 2, 1);
    wall->setContentSize({180, 90});
    const Image image = capture(*wall);
    // Positions 5, 15 and 45 into the second tile, which starts at 90: outer square, middle ring,
    // and a core in the outer colour again. Column 89 is clear, so the tiles do not touch.
    EXPECT_THAT(image.at(95, 45), IsNear(Color(155, 165, 132)));
    EXPECT_THAT(image.at(105, 45), IsNear(Color(163, 173, 139)));
    EXPECT_THAT(image.at(135, 45), IsNear(Color(155, 165, 132)));
    EXPECT_EQ(image.at(89, 45).a, 0);
}

} // namespace
} // namespace tilvaro
