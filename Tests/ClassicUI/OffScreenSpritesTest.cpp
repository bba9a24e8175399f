// The sprites that show live pictures of other nodes, and the node that draws its parent off the screen.

#include "ClassicUI/Widgets/OffScreenSprites.h"

#include "Tests/ClassicUI/ClassicLook.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

constexpr Color Red{220, 30, 30};
constexpr Color Blue{30, 60, 220};
constexpr Color Green{30, 200, 60};

class OffScreen : public testing::Test, public test::ClassicLook {
protected:
    /// A layer of 200 x 100: red, with a blue right half.
    ColorLayer& addFlag(Vec2 position) {
        auto* flag = scene().add<ColorLayer>(Red, Size{200, 100});
        flag->setPosition(position);
        flag->add<ColorLayer>(Blue, Size{100, 100})->setPosition({100, 0});
        return *flag;
    }

    /// Draws a frame as the host would: only when one was asked for.
    bool frame() {
        step();
        if (!stage().needsDrawing())
            return false;
        draw();
        return true;
    }
};

TEST_F(OffScreen, ATestSpriteShowsItsParentAgainOnEveryFifteenthFrame) {
    ColorLayer& flag = addFlag({50, 900});
    auto* sprite = flag.add<TestSprite>();
    sprite->setPosition({300, -300});
    draw();
    sprite->captureParent();
    ASSERT_EQ(TestSprite::eventCount(), 0);

    flag.setColor(Green); // Something to draw.
    int drawn = 0;
    while (frame() && sprite->getTexture() == nullptr)
        ++drawn;
    EXPECT_EQ(drawn, TestSprite::RefreshInterval - 1) << "it asks for the frames until its fifteenth";
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), TestSprite::PictureSize);
    EXPECT_FALSE(frame()) << "and then for none";

    // The picture is the parent at twice its size, without the sprite itself.
    const Vec2 middle = centerOf(*sprite);
    EXPECT_TRUE(near(pixelAt(middle + Vec2{-100, 0}), Green, 8));
    EXPECT_TRUE(near(pixelAt(middle + Vec2{100, 0}), Blue, 8));

    flag.setColor(Red);
    for (int count = 0; count < TestSprite::RefreshInterval; ++count)
        frame();
    EXPECT_TRUE(near(pixelAt(middle + Vec2{-100, 0}), Red, 8)) << "the thirtieth frame shows the change";
}

TEST_F(OffScreen, AnAeroSpriteShowsWhatLiesBehindItAtMostTenTimesASecond) {
    EXPECT_EQ(AeroSprite::create("no such picture.png"), nullptr);
    AeroSprite::resetRefreshTime();
    ColorLayer& flag = addFlag({100, 600});
    AeroSprite* glass = AeroSprite::create("icon-menu.png");
    ASSERT_NE(glass, nullptr);
    Texture* picture = glass->getTexture();
    glass->setContentSize({60, 60});
    glass->setPosition({150, 50}); // Over the middle of the blue half.
    flag.addChild(glass);

    draw();
    EXPECT_EQ(glass->getTexture(), picture) << "the first frame only starts the clock";
    EXPECT_GE(AeroSprite::lastRefreshTime(), 0);
    advance(0.05);
    draw();
    EXPECT_EQ(glass->getTexture(), picture) << "too soon";

    // A refresh that had to wait asks for its frame when it is due.
    bool asked = false;
    for (int count = 0; count < 10 && !asked; ++count) {
        step();
        asked = stage().needsDrawing();
    }
    EXPECT_TRUE(asked);
    draw();
    ASSERT_NE(glass->getTexture(), picture);
    EXPECT_EQ(glass->getContentSize(), AeroSprite::PictureSize);
    EXPECT_TRUE(near(pixelAt(glass->convertToWorldSpace(AeroSprite::PictureSize.center())), Blue, 8));

    // Without a parent it never refreshes.
    Texture* shown = glass->getTexture();
    Retained<AeroSprite> kept = glass;
    glass->removeFromParent();
    advance(0.5);
    draw();
    EXPECT_EQ(kept->getTexture(), shown);
}

TEST_F(OffScreen, TheOffScreenNodeDrawsItsParentOnlyOnceItHasATexture) {
    OffScreenRender* render = OffScreenRender::getInstance();
    EXPECT_EQ(OffScreenRender::getInstance(), render);
    ColorLayer& flag = addFlag({0, 0});
    flag.addChild(render);
    draw();
    EXPECT_EQ(render->getRender(), nullptr);
    render->renderCurrentScene();
    EXPECT_FALSE(stage().needsDrawing()) << "without a texture it does nothing";

    render->initRender();
    ASSERT_NE(render->getRender(), nullptr);
    EXPECT_EQ(render->getRender()->depthBits(), 24);
    render->renderCurrentScene();
    const Image drawn = render->getRender()->toImage();
    const float density = static_cast<float>(drawn.width()) / stage().getVisibleSize().width;
    const auto at = [&](Vec2 point) {
        return drawn.at(static_cast<int>(point.x * density), drawn.height() - 1 - static_cast<int>(point.y * density));
    };
    EXPECT_TRUE(near(at({50, 50}), Red, 8));
    EXPECT_TRUE(near(at({150, 50}), Blue, 8));
    EXPECT_EQ(at({300, 300}).a, 0) << "beside the parent";

    render->removeFromParent();
    OffScreenRender::destroyInstance();
}

} // namespace
} // namespace tilvaro
