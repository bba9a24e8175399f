// The band of light that sweeps over a classic button now and then, and the label on a fading band of colour.

#include "ClassicUI/Widgets/ButtonEx.h"
#include "ClassicUI/Widgets/GradientLabel.h"
#include "Core/Looks/ThemeMgr.h"
#include "Tests/ClassicUI/ClassicLook.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;

constexpr Color Grey{90, 90, 90};

// The button gets the same grey for both of its colours, so a pixel brighter than that can only
// come from the sweep.
class ClassicLightSweep : public testing::Test, public test::ClassicLook {
protected:
    ClassicLightSweep() {
        button = ButtonEx::create({300, 100}, Grey, Grey);
        button->setPosition({100, 500});
        scene().addChild(button);
        // Drawing here uses up the frame that the new button asked for; otherwise it would count
        // as a request in asksForFrames().
        draw();
    }

    static int brightness(Color color) { return color.r + color.g + color.b; }

    /// Steps frame by frame for that long, and tells for each point when it was brightest, after how many seconds.
    std::vector<double> peaksOver(double seconds, std::span<const Vec2> points) {
        std::vector<int> best(points.size(), 0);
        std::vector<double> when(points.size(), -1);
        for (double time = 0; time < seconds; time += FrameTime) {
            step();
            // The comparison is strict, so a point that stays equally bright for several frames
            // keeps the time of the first.
            for (std::size_t index = 0; index < points.size(); ++index)
                if (const int seen = brightness(pixelAt(button->getPosition() + points[index])); seen > best[index]) {
                    best[index] = seen;
                    when[index] = time;
                }
        }
        // Grey adds up to 270, so a point must reach at least 390 at its peak. One point that
        // stays darker empties the whole result, which callers notice by its size.
        for (const int seen : best)
            if (seen < brightness(Grey) + 120)
                return {};
        return when;
    }

    /// Steps that long and tells whether any frame was asked for.
    bool asksForFrames(double seconds) {
        bool asked = false;
        for (double time = 0; time < seconds; time += FrameTime) {
            // The order matters: step, then ask, then draw. Drawing answers the request, so asking
            // after it would miss what this step wanted.
            step();
            asked |= stage().needsDrawing();
            draw();
        }
        return asked;
    }

    ButtonEx* button;
};

TEST_F(ClassicLightSweep, ABandCrossesTheButtonFromItsLowerLeftEveryFewSeconds) {
    // The points lie on the diagonal from the lower left to the upper right, with y counted
    // upwards, so their peaks must come in this order.
    const std::array<Vec2, 3> points{{{20, 10}, {150, 50}, {280, 90}}};
    button->enableLightThrough(true);
    draw();
    EXPECT_FALSE(asksForFrames(0.9)) << "it waits a second before the first sweep";
    const std::vector<double> first = peaksOver(1.4, points);
    ASSERT_EQ(first.size(), points.size()) << "each point lights up";
    EXPECT_LT(first[0], first[1]);
    EXPECT_LT(first[1], first[2]);
    EXPECT_LT(first[2] - first[0], 1) << "one sweep takes less than a second";

    // About 2.3 s (0.9 + 1.4) have passed since the light was switched on. Four quiet seconds
    // bring it to 6.3, and the next sweep must light all three points before 8.3.
    EXPECT_FALSE(asksForFrames(4)) << "between sweeps nothing changes";
    const std::vector<double> second = peaksOver(2, points);
    ASSERT_EQ(second.size(), points.size()) << "the next sweep comes after a pause";

    button->enableLightThrough(false);
    draw();
    // Seven seconds are longer than the pause and the window checked above together (4 + 2).
    EXPECT_FALSE(asksForFrames(7));
    EXPECT_TRUE(near(pixelAt(button->getPosition() + points[1]), Grey));
}

TEST_F(ClassicLightSweep, AGradientLabelTakesANewSizeAndTextColour) {
    GradientLabel* label = GradientLabel::create();
    label->setPosition({20, 800});
    label->setBaseColor({0, 160, 80});
    label->setLabelSize({600, 80});
    label->setTextColor({250, 210, 0});
    // Upright bars are cut by the row of pixels at half height that is searched below, whatever
    // the font's exact size.
    label->setString("||||||||||");
    scene().addChild(label);
    // The label covers x from 20 to 620 and y from 800 to 880, so both samples lie 2 inside an
    // edge.
    EXPECT_TRUE(near(pixelAt({22, 840}), ThemeMgr::getInstance()->getColorOfBackground(), 6)) << "clear at the left";
    EXPECT_TRUE(near(pixelAt({618, 802}), {0, 160, 80}, 6)) << "the colour in full at the right";

    // The text stands at the right, within 95 % of the width.
    const Image shot = screenshot();
    const float scale = stage().getPixelScale();
    int rightmost = -1;
    int leftmost = -1;
    for (int x = 0; x < shot.width(); ++x) {
        // Image rows count from the top and scene points from the bottom, hence the flip; the
        // scale turns points into pixels.
        const Color seen = shot.at(x, shot.height() - 1 - static_cast<int>(840 * scale));
        // The limits let the text's {250, 210, 0} through and reject the label's own {0, 160, 80}
        // by its red.
        if (seen.r > 200 && seen.g > 150 && seen.b < 100) {
            rightmost = x;
            leftmost = leftmost < 0 ? x : leftmost;
        }
    }
    ASSERT_GE(rightmost, 0) << "the text shows";
    // A centred 95 % leaves 2.5 % free on each side, so the text ends at 20 + 585 = 605, give or
    // take 4. Its left end must lie beyond 320, the label's middle.
    EXPECT_NEAR(static_cast<float>(rightmost) / scale, 20 + 600 * 0.975F, 4);
    EXPECT_GT(static_cast<float>(leftmost) / scale, 320);
}

} // namespace
} // namespace tilvaro
