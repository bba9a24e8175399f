/*
 * Draws small scenes and checks them by single pixels, by images, by draw calls or by the log.
 * Nodes go under scene() or are drawn by themselves into a render target; pixelAt() then takes
 * scene units with y growing upwards, while rows of an Image count downwards. The two-coloured
 * flag() shows when a picture is upside down or turned. An object from make() that nothing holds
 * is gone after step(), so the place of that call matters in the cases about lifetime.
 */
#include "Engine/Base/Tasks.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Widgets/Widget.h"
#include "Tests/Support/Engine/Harness.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace colors;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Red above blue.
Image flag(int side = 16) {
    Image image(side, side, Blue);
    std::ranges::fill(image.pixels().first(image.pixels().size() / 2), Red);
    return image;
}

// Allows each channel, alpha too, to be off by up to 4, as blending and JPEG do not give exact
// values: an expected 128 accepts 124 to 132.
MATCHER_P(IsAbout, expected, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && near(arg.a, expected.a);
}

class DrawingTest : public testing::Test, protected test::Harness {
protected:
    // The sprite gets 100 x 100 units whatever the size of its texture, centred on the position:
    // at {50, 50} it covers 0..100 both ways.
    Sprite* addSprite(Texture* texture, Vec2 position) {
        auto* sprite = scene().add<Sprite>(texture);
        sprite->setContentSize({100, 100});
        sprite->setPosition(position);
        return sprite;
    }
};

TEST_F(DrawingTest, ClippingNestsUnderScaledParents) {
    auto* outer = scene().add<Panel>(Size{100, 100});
    outer->setPosition({100, 100});
    outer->setScale(2); // Now covers 50..250.
    outer->setClipping(true);
    // Its lower left corner stands at 150, 50 on the screen, and the doubled size takes it to 350,
    // 130. The outer panel ends at 250, so only 150..250 by 50..130 may show red; the probes
    // outside lie 2 units beyond each edge.
    auto* inner = outer->add<Panel>(Size{100, 40});
    inner->setPosition({50, 0});
    inner->setClipping(true);
    inner->add<ColorLayer>(Red)->setPosition({-300, -300});
    scene().add<ColorLayer>(Green, Size{10, 10});

    EXPECT_EQ(pixelAt({151, 51}), Red);
    EXPECT_EQ(pixelAt({248, 128}), Red);
    for (const Vec2 outside : {Vec2{148, 90}, Vec2{252, 90}, Vec2{200, 48}, Vec2{200, 132}})
        EXPECT_EQ(pixelAt(outside), Black);
    EXPECT_EQ(pixelAt({5, 5}), Green) << "the clip ends with its node";
}

TEST_F(DrawingTest, OrderRotationAndCascadingOpacity) {
    auto* parent = scene().add<ColorLayer>(White.withAlpha(128), Size{100, 100});
    // The negative order puts the child beneath its own parent: half white over red gives 255,
    // 128, 128. Beyond x = 100 the child shows alone, at first in full and, once opacity cascades,
    // at half strength over black.
    parent->addChild(make<ColorLayer>(Red, Size{200, 100}), -1);
    EXPECT_THAT(pixelAt({50, 50}), IsAbout(Color(255, 128, 128)));
    EXPECT_EQ(pixelAt({150, 50}), Red);
    parent->setCascadeOpacity(true);
    EXPECT_THAT(pixelAt({150, 50}), IsAbout(Color(128, 0, 0)));

    Sprite* turned = addSprite(make<Texture>(flag()), {400, 400});
    turned->setRotation(90);
    turned->setGlobalZOrder(1);
    scene().add<ColorLayer>(Green);
    EXPECT_EQ(pixelAt({430, 400}), Red) << "the top turns to the right";
}

TEST_F(DrawingTest, ARenderTargetIsStoredUpsideDownAndKeepsItsContent) {
    auto* target = make<RenderTarget>(Size{100, 100});
    auto* picture = make<Sprite>(make<Texture>(flag()));
    picture->setContentSize({50, 100});
    picture->setPosition({25, 50});
    target->render(*picture);
    auto* eraser = make<DrawNode>();
    // Replace writes the transparent colour itself; blended in the usual way, a transparent line
    // would leave the picture as it is.
    eraser->setBlend(Blend::Replace);
    eraser->drawSegment({0, 90}, {100, 90}, 4, Transparent);
    target->render(*eraser);

    // A plain sprite shows the texture as stored, with blue on top, while makeSprite() turns it
    // upright. The second one covers 200..300, so 225 lies in its drawn half and 275 in the empty
    // one.
    addSprite(target->getTexture(), {50, 50});
    scene().addChild(target->makeSprite());
    scene().getChildren().back()->setPosition({250, 50});
    stage().setClearColor(Green);
    step(); // The target is gone now; its texture is not.

    EXPECT_EQ(pixelAt({25, 75}), Blue);
    EXPECT_EQ(pixelAt({225, 75}), Red);
    EXPECT_EQ(pixelAt({275, 75}), Green) << "never drawn";
    EXPECT_EQ(pixelAt({225, 90}), Green) << "erased";
}

TEST_F(DrawingTest, ARenderTargetHasDepthAndStencilBuffersOnlyWhenAskedAndDrawsTheSameWithThem) {
    auto* plain = make<RenderTarget>(Size{40, 40}, 1);
    auto* deep = make<RenderTarget>(Size{40, 40}, 1, DepthStencil::Depth24Stencil8);
    EXPECT_EQ(plain->depthBits(), 0);
    EXPECT_EQ(plain->stencilBits(), 0);
    EXPECT_EQ(deep->depthBits(), 24);
    EXPECT_EQ(deep->stencilBits(), 8);

    auto* picture = make<Sprite>(make<Texture>(flag()));
    picture->setContentSize({40, 40});
    picture->setPosition({20, 20});
    for (RenderTarget* target : {plain, deep}) {
        target->clear(Green);
        target->render(*picture);
    }
    const Image drawn = deep->toImage();
    EXPECT_TRUE(std::ranges::equal(drawn.pixels(), plain->toImage().pixels()));
    EXPECT_EQ(drawn.at(20, 5), Red);
    EXPECT_EQ(drawn.at(20, 35), Blue);

    deep->clear();
    EXPECT_EQ(deep->toImage().at(20, 20), Transparent);
    Texture* kept = deep->getTexture();
    // The flip makes up for the upside-down storage. The picture is rendered only after this
    // sprite took the cleared texture, so the sprite has to show the later content.
    addSprite(kept, {100, 100})->setFlippedY(true);
    deep->render(*picture);
    step(); // The target is gone, and takes nothing of its texture with it.
    EXPECT_EQ(pixelAt({100, 125}), Red);
    EXPECT_EQ(pixelAt({100, 75}), Blue);
}

TEST_F(DrawingTest, ACaptureIsUprightWhereverTheNodeStandsAndSurvivesAFile) {
    Sprite* sprite = addSprite(make<Texture>(flag()), {-500, 2000});
    sprite->setRotation(30);
    // Takes the node by itself, without its place or its turn of 30 degrees: 100 units at a scale
    // of 2 give 200 pixels.
    const Image image = capture(*sprite, 2);
    ASSERT_EQ(image.width(), 200);

    for (const char* name : {"picture.png", "picture.jpg"}) {
        ASSERT_TRUE(image.save(files::writableDirectory() / name));
        const Image loaded = Image::load(files::writableDirectory() / name).value();
        EXPECT_THAT(loaded.at(100, 20), IsAbout(Red));
        EXPECT_THAT(loaded.at(100, 180), IsAbout(Blue));
    }
    EXPECT_FALSE(image.save(files::writableDirectory() / "no such folder" / "picture.png"));
}

TEST_F(DrawingTest, APictureBeyondAnyThatTheGameHasIsRefusedByNameBeforeItIsDecoded) {
    const std::filesystem::path folder = files::writableDirectory();
    ASSERT_TRUE(Image(7, 7, Red).save(folder / "wide.png"));
    Bytes picture = files::read(folder / "wide.png");
    EXPECT_EQ(Image::measure(picture), (Image::Dimensions{7, 7}));
    // A PNG keeps its width and height as big-endian numbers in bytes 16 to 23, and 0x3E80 is
    // 16000. That claims 256 million pixels, far over the limit of 8388608, in a file that stays
    // small.
    std::ranges::copy(Bytes{0, 0, 0x3E, 0x80, 0, 0, 0x3E, 0x80}, picture.begin() + 16); // 16000 x 16000
    ASSERT_TRUE(files::write(folder / "wide.png", picture));
    ASSERT_TRUE(files::write(folder / "long.png", {}));
    std::filesystem::resize_file(folder / "long.png", Image::MaxFileSize + 1);

    EXPECT_FALSE(Image::decode(picture));
    EXPECT_FALSE(Image::load(folder / "wide.png"));
    EXPECT_FALSE(Image::load(folder / "long.png"));
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("wide.png\": 16000 x 16000 pixels, more than 8388608"),
                                        HasSubstr("long.png\": 41943041 bytes, more than 41943040")));
}

TEST_F(DrawingTest, AWebPictureDecodesWithItsTransparency) {
    // Four by four pixels, lossless: red above blue at half opacity.
    const Bytes webp{0x52, 0x49, 0x46, 0x46, 0x20, 0x00, 0x00, 0x00, 0x57, 0x45, 0x42, 0x50, 0x56, 0x50,
                     0x38, 0x4c, 0x13, 0x00, 0x00, 0x00, 0x2f, 0x03, 0xc0, 0x00, 0x10, 0x0f, 0x10, 0xfb,
                     0x3f, 0xff, 0x0f, 0xfc, 0x8f, 0x0a, 0xf3, 0x10, 0xd1, 0xff, 0x60, 0x00};
    const std::optional<Image> image = Image::decode(webp);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), 4);
    EXPECT_EQ(image->at(0, 0), Red);
    EXPECT_THAT(image->at(3, 3), IsAbout(Blue.withAlpha(128)));
}

TEST_F(DrawingTest, EffectsKeepTheirOwnUniformsAndMayReadTheColourAsData) {
    Shader* shader = Shader::get(R"(
        uniform int u_levels[2];
        uniform sampler2D u_second;
        void main() {
            fragColor = vec4(v_color.r, float(u_levels[1]) / 255.0, texel(u_second, v_texCoord).b, 1.0);
        })");
    Sprite* first = addSprite(textures::white(), {50, 50});
    first->setOpacity(0);
    // Keeps the colour from being multiplied by the opacity of 0, so that the shader still reads
    // v_color.r as 1.
    first->setPremultiplyColor(false);
    first->setShader(shader)->setUniform("u_levels", std::array{0, 200});
    first->getEffect()->setUniform("u_unused", 1);
    first->getEffect()->setTexture("u_second", make<Texture>(flag()));
    // Shares the shader but sets nothing, and must not see the first sprite's values: its level is
    // 0, which leaves green at 0, and the texture it never set reads as blue 255.
    addSprite(textures::white(), {150, 50})->setShader(shader);

    EXPECT_EQ(pixelAt({50, 90}), Color(255, 200, 0)) << "v = 0 is at the top";
    EXPECT_EQ(pixelAt({50, 10}), Color(255, 200, 255));
    EXPECT_EQ(pixelAt({150, 50}), Color(255, 0, 255));
}

TEST_F(DrawingTest, SpritesOfOneTextureShareADrawCall) {
    for (int i = 0; i < 1000; ++i)
        addSprite(textures::load("icon-app.png"), {i % 700, i});
    EXPECT_EQ(draw(), 1);
    textures::forgetAll();
    step();
    EXPECT_NE(pixelAt({350, 350}), Black) << "a texture in use outlives the cache";
}

TEST_F(DrawingTest, AClosingPageTakesOnlyThePicturesThatNothingElseShowsFromTheCache) {
    const std::filesystem::path folder = files::writableDirectory();
    ASSERT_TRUE(Image(4, 4, Red).save(folder / "own.png"));
    ASSERT_TRUE(Image(4, 4, Blue).save(folder / "shared.png"));
    const std::string own = (folder / "own.png").string();
    const std::string shared = (folder / "shared.png").string();
    addSprite(textures::load(shared), {50, 50});
    Node* page = scene().add<Node>();
    page->add<Sprite>(textures::load(own));
    page->add<Sprite>(textures::load(shared));
    step();

    // Asked for before the page goes, but carried out at the end of the frame, when the page's
    // sprites are gone and nothing uses `own` any more. `shared` stays, as the sprite outside the
    // page still shows it.
    textures::forgetUnusedAfterFrame();
    page->removeFromParent(); // Its sprites live to the end of the frame.
    EXPECT_THAT(textures::cachedNames(), Contains(own));
    step();
    EXPECT_THAT(textures::cachedNames(), Not(Contains(own)));
    EXPECT_THAT(textures::cachedNames(), Contains(shared));
    step();
    EXPECT_THAT(textures::cachedNames(), Contains(shared)) << "only when asked";
}

TEST_F(DrawingTest, ANineSliceKeepsItsBorders) {
    auto* slice = scene().add<NineSlice>("", Insets::all(6));
    Image image(32, 32, Blue);
    // Four red rows, inside the border of 6. The border keeps its size, so red covers 396..400;
    // stretched with the rest, the rows would be 50 units high and reach the probe at 393.
    std::ranges::fill(image.pixels().first(32UL * 4), Red);
    slice->setTexture(make<Texture>(image));
    slice->setContentSize({400, 400});
    slice->setPosition({200, 200});
    EXPECT_EQ(pixelAt({200, 398}), Red);
    EXPECT_EQ(pixelAt({200, 393}), Blue);
}

TEST_F(DrawingTest, ShapesAndShrunkPicturesAreSmooth) {
    auto* shapes = scene().add<DrawNode>();
    // Starts in the middle of column 10, which is therefore half white, while column 11 is full.
    shapes->drawSolidRect({10.5, 10, 20, 20}, White);
    shapes->drawCircle({100, 100}, 50, 4, Red);
    EXPECT_THAT(pixelAt({10, 20}), IsAbout(Gray));
    EXPECT_EQ(pixelAt({11, 20}), White);
    EXPECT_EQ(pixelAt({150, 100}), Red);
    EXPECT_EQ(pixelAt({100, 100}), Black);

    // About ten texels fall on each unit of the sprite's width of 100. Reading just one of them
    // would give black or white; gray means that they are averaged.
    Image stripes(1024, 1, Black);
    for (int column = 0; column < stripes.width(); column += 2)
        stripes.at(column, 0) = White;
    addSprite(make<Texture>(stripes), {400, 400});
    for (int x = 400; x < 404; ++x)
        EXPECT_THAT(pixelAt({x, 400}), IsAbout(Gray));
}

TEST_F(DrawingTest, BadPicturesAndShadersAreLoggedAndHarmless) {
    const std::string damaged = files::writableDirectory() / "damaged.png";
    files::write(damaged, Bytes{0x89, 'P', 'N', 'G', 1, 2, 3});
    scene().add<Sprite>("missing.png")->setShader(Shader::get("nonsense"));
    // Starts as a real texture, so that the null at the end proves that the callback ran.
    Texture* loaded = textures::white();
    textures::loadAsync(damaged, [&](Texture* texture) { loaded = texture; });
    tasks::finishAll();
    draw();

    EXPECT_EQ(loaded, nullptr);
    EXPECT_THAT(logLines(), Contains(HasSubstr("missing.png")));
    EXPECT_THAT(logLines(), Contains(HasSubstr("damaged.png")));
    EXPECT_THAT(logLines(), Contains(HasSubstr("shader")));
}

} // namespace
} // namespace engine
