// The classic edge swipe detector, and the scene that shows the preview of a look.

#include "ClassicUI/Pages/ThemeSelectLayer.h"
#include "ClassicUI/Shell/SideSlideSupportLayer.h"
#include "ClassicUI/Widgets/ButtonEx.h"
#include "Engine/Rendering/Sprite.h"
#include "Tests/ClassicUI/ClassicLook.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// The detector sits in the classic scene and its three callbacks append to one list, so a test
// drives a touch with swipe() and then reads what came, in order. A report's kind is 'f' for a
// flick, 'm' for a move and 'e' for an end.
class ClassicSwipes : public testing::Test, public test::ClassicLook {
protected:
    struct Report {
        char kind;
        SideSlideDirection direction;
        float value;
        // Compares the float exactly, so the positions that tests expect have to be whole points
        // such as 80 or 300.
        bool operator==(const Report&) const = default;
    };

    // The classic look's screen is 640 points wide.
    ClassicSwipes() {
        EXPECT_EQ(stage().getVisibleSize().width, 640);
        detector = SideSlideSupportLayer::create();
        scene().addChild(detector, 9998);
        const auto record = [this](char kind) {
            return [this, kind](SideSlideDirection direction, float value) {
                reports.push_back({kind, direction, value});
            };
        };
        detector->setSlideCallback(record('f'), record('m'), record('e'));
    }

    /// A touch that moves from `from` to `to` in one step and lets go after `held` seconds.
    void swipe(float from, float to, double held) {
        press({from, 500});
        moveTo({to, 500});
        // The press and the move account for two frames of `held`, so only the rest is waited out
        // here.
        stepBy(held - 2 * FrameTime);
        release();
    }

    // Drops the moves but keeps the ends, so an empty result means that neither a flick nor an end
    // came.
    std::vector<Report> flicks() const {
        std::vector<Report> found;
        std::ranges::copy_if(reports, std::back_inserter(found),
                             [](const Report& report) { return report.kind != 'm'; });
        return found;
    }

    SideSlideSupportLayer* detector;
    std::vector<Report> reports;
};

TEST_F(ClassicSwipes, AQuickSwipeFromEitherEdgeIsAFlickAndASlowOneEndsWhereItLetGo) {
    using enum SideSlideDirection;
    EXPECT_TRUE(detector->isTouchEnabled());
    // Starts 29 points from the left edge and covers 51 points in a tenth of a second.
    swipe(29, 80, 0.1);
    EXPECT_THAT(flicks(), ElementsAre(Report{'f', Left, 0}));
    EXPECT_EQ(reports.front(), (Report{'m', Left, 80})) << "each move is told where the finger is";
    reports.clear();

    // The mirror image: 615 is 25 points from the right edge of 640, and the finger covers 55
    // points.
    swipe(615, 560, 0.1);
    EXPECT_THAT(flicks(), ElementsAre(Report{'f', Right, 0}));
    reports.clear();

    // 21 points in the same time give neither a flick nor an end. The moves stay in the list,
    // which flicks() passes over.
    swipe(29, 50, 0.1);
    EXPECT_THAT(flicks(), IsEmpty()) << "too short for a flick";
    // Held for 0.3 seconds the swipe is no flick, however far it goes, so an end reports the x
    // where the finger let go.
    swipe(5, 300, 0.3);
    EXPECT_THAT(flicks(), ElementsAre(Report{'e', Left, 300}));
    reports.clear();

    // Both start 40 points from their edge, as 600 is 640 - 40. The whole list is checked, so not
    // even a move may be told.
    swipe(40, 300, 0.1);
    swipe(600, 300, 0.1);
    EXPECT_THAT(reports, IsEmpty()) << "not from an edge";

    detector->enableTouch(false, false);
    // The same start as the slow swipe above, which was reported while touch was on.
    swipe(5, 300, 0.1);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ClassicSwipes, WhatLiesAtTheEdgeStillGetsTheTouch) {
    ButtonEx* button = ButtonEx::create({100, 100}, {90, 90, 90}, {200, 200, 200});
    button->setPosition({0, 450});
    // This goes to the list that takeReports() empties, not to `reports`, which holds what the
    // detector tells.
    button->_clickCallback = report("button");
    scene().addChild(button);
    // Two points of movement still count as a tap for the button, while the start at 10 lies near
    // enough to the edge for the detector to follow the touch too.
    swipe(10, 12, 0.1);
    EXPECT_THAT(takeReports(), ElementsAre("button"));
    EXPECT_FALSE(reports.empty());
}

TEST(ClassicThemeChooser, ShowsThePreviewOfALookInABlueFrame) {
    test::ClassicLook look;
    stage().runScene(ThemeSelectLayer::createScene());
    look.step();
    auto* chooser = dynamic_cast<ThemeSelectLayer*>(stage().getRunningScene()->getChildren().front().get());
    ASSERT_NE(chooser, nullptr);
    const Sprite* picture = chooser->getPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPosition(), stage().getVisibleSize().center());
    const Rect bounds = picture->getBoundingBox();
    // One point inside the bottom edge and, below, one inside the left edge, where the picture's
    // frame is drawn.
    EXPECT_TRUE(test::ClassicLook::near(look.pixelAt({bounds.center().x, bounds.minY() + 1}), {34, 65, 230}));
    EXPECT_TRUE(test::ClassicLook::near(look.pixelAt({bounds.minX() + 1, bounds.center().y}), {34, 65, 230}));
    EXPECT_FALSE(test::ClassicLook::near(look.pixelAt(bounds.center()), {34, 65, 230})) << "the picture inside";
    look.saveScreenshot("classic-theme-chooser");
}

} // namespace
} // namespace tilvaro
