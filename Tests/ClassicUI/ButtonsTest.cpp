/*
 * Drives the two kinds of classic button with simulated touches and judges them by the clicks they
 * report and by the pixels they draw. The helpers place a button in the scene with a callback that
 * records a name, and taking the reports empties the record, so a check sees what happened since
 * the one before. ButtonEx keeps a touched state shared by its buttons, which is why several tests
 * follow a press through release, disabling or removal. The gradient label is checked by its
 * pixels alone.
 */
#include "ClassicUI/Widgets/ButtonEx.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "ClassicUI/Widgets/GradientLabel.h"
#include "Core/Looks/ThemeMgr.h"
#include "Tests/ClassicUI/ClassicLook.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Face and frame are far enough apart in brightness that a pixel check cannot take one for the
// other.
constexpr Color Grey{90, 90, 90};
constexpr Color Frame{200, 200, 200};

class ClassicButtons : public testing::Test, public test::ClassicLook {
protected:
    // The button covers 120 by 70 from its position, which is its lower left corner; the points in
    // the tests below are worked out from that.
    ButtonEx& addButton(Vec2 position, const std::string& name) {
        ButtonEx* button = ButtonEx::create({120, 70}, Grey, Frame);
        button->setPosition(position);
        button->_clickCallback = report(name);
        scene().addChild(button);
        return *button;
    }

    CommonButton& addTextButton() {
        // The last three colours are those of the face, the frame and the pressed face, as the
        // pixel checks below read them.
        CommonButton* button =
            CommonButton::create("Back", {170, 70}, {100, 200, 255}, {90, 90, 90}, {170, 170, 170}, {20, 130, 220});
        button->setPosition({100, 500});
        button->_clickCallback = report("button");
        scene().addChild(button);
        return *button;
    }

    /// The colour of the inner rectangle, beside the caption.
    Color innerColor(const CommonButton& button) { return pixelAt(button.getPosition() + Vec2{12, 12}); }
};

// A key that the player holds while the game disables it, or takes it away, must not leave every other key dead.
TEST_F(ClassicButtons, AKeyDisabledOrRemovedWhileHeldLetsTheOthersWork) {
    ButtonEx& held = addButton({100, 300}, "held");
    ButtonEx& other = addButton({300, 300}, "other");

    press(centerOf(held));
    // The touched state is static and so belongs to the class, not to this button. If it stayed
    // set after the held button stopped taking part, the others would go on refusing presses.
    EXPECT_TRUE(ButtonEx::isButtonTouched());
    held.enableButton(false);
    release();
    EXPECT_FALSE(ButtonEx::isButtonTouched());
    tap(&other);

    held.enableButton(true);
    press(centerOf(held));
    // Here the button leaves the scene between press and release, so the release can no longer
    // reach it and the shared state has to be cleared by the removal.
    held.removeFromParent();
    release();
    tap(&other);

    ButtonEx& disabledInItsCallback = addButton({100, 500}, "unused");
    // The button disables itself from inside its own handling of the press, the earliest moment at
    // which the touch can be cut short.
    disabledInItsCallback._touchEventCallback = [&](Node*, TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began)
            disabledInItsCallback.enableButton(false);
    };
    tap(&disabledInItsCallback);
    tap(&other);
    // One report for each tap on the other button. The name "unused" must not appear, as that
    // button was disabled before its release.
    EXPECT_THAT(takeReports(), ElementsAre("other", "other", "other"));
}

TEST_F(ClassicButtons, OnlyAReleaseOnTheButtonAndNearThePressClicks) {
    ButtonEx& button = addButton({100, 300}, "click");
    std::vector<TouchPhase> phases;
    button._touchEventCallback = [&](Node*, TouchPhase phase, const Touch&) { phases.push_back(phase); };
    const Vec2 middle = centerOf(button);

    // The drag limit lies between 9.9 and 10. A release 10 above the middle, at y 345, is still on
    // the button, which ends at 370, and yet does not click.
    drag(middle, middle + Vec2{9.9F, 0});
    EXPECT_THAT(takeReports(), ElementsAre("click"));
    drag(middle, middle + Vec2{0, 10});
    drag(middle, middle + Vec2{0, 60}) /* off the button */;
    EXPECT_THAT(takeReports(), IsEmpty());

    // The right and top edges take a press but are not the button for a release.
    tap(Vec2{220, 370});
    EXPECT_THAT(takeReports(), IsEmpty());
    EXPECT_THAT(phases, testing::Contains(TouchPhase::Moved));
    // The touch callback hears the end of a touch even when no click comes of it.
    EXPECT_EQ(phases.back(), TouchPhase::Ended);

    button.setVisible(false);
    tap(middle);
    EXPECT_THAT(takeReports(), IsEmpty()) << "a hidden button takes no touch";
}

TEST_F(ClassicButtons, AHeldButtonBrightensAroundTheFinger) {
    ButtonEx& button = addButton({100, 300}, "click");
    // The button spans 100 to 220 across and 300 to 370 up, so these points lie 4 inside two
    // opposite corners.
    const Vec2 nearCorner{104, 304};
    const Vec2 farCorner{216, 366};
    const Color atRest = pixelAt(nearCorner);
    EXPECT_TRUE(near(atRest, Grey)) << "the face is the base colour";
    EXPECT_TRUE(near(pixelAt({100.5F, 340}), Frame)) << "inside a border of the border colour";

    press(nearCorner);
    EXPECT_GT(pixelAt(nearCorner).r, atRest.r + 30);
    // The light is centred on the finger: the near corner gains more than 30 in red while the far
    // one falls below its colour at rest.
    EXPECT_LT(pixelAt(farCorner).r, atRest.r);
    release();
    EXPECT_TRUE(near(pixelAt(nearCorner), atRest));

    button.setColor({40, 120, 200});
    EXPECT_TRUE(near(pixelAt(nearCorner), {40, 120, 200}));
}

TEST_F(ClassicButtons, ATextButtonShowsItsPressAndClicksWhereverTheDragEnds) {
    CommonButton& button = addTextButton();
    const Vec2 middle = centerOf(button);
    EXPECT_TRUE(near(innerColor(button), {90, 90, 90}));
    EXPECT_TRUE(near(pixelAt(button.getPosition() + Vec2{1, 35}), {170, 170, 170})) << "the frame";

    press(middle);
    EXPECT_TRUE(near(innerColor(button), {20, 130, 220}));
    moveTo(middle + Vec2{0, 200});
    EXPECT_TRUE(near(innerColor(button), {90, 90, 90}));
    // The finger is 60 from the press but still inside the width of 170. This button has no drag
    // limit like the one above: coming back onto it lights it again, and the release clicks.
    moveTo(middle + Vec2{60, 0});
    EXPECT_TRUE(near(innerColor(button), {20, 130, 220}));
    release();
    EXPECT_THAT(takeReports(), ElementsAre("button"));

    // The button reaches 35 above its middle, so 100 ends well off it and nothing is reported.
    drag(middle, middle + Vec2{0, 100});
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(ClassicButtons, ADisabledTextButtonIsDimmedUntilItsColoursChange) {
    CommonButton& button = addTextButton();
    button.enableButton(false);
    // Each channel times 0.7, cut to a whole number: 90 gives 62 and 170 gives 118.
    EXPECT_TRUE(near(innerColor(button), {62, 62, 62}, 1));
    EXPECT_TRUE(near(pixelAt(button.getPosition() + Vec2{1, 35}), {118, 118, 118}, 1));
    tap(&button);
    EXPECT_THAT(takeReports(), IsEmpty());

    // New colours are drawn undimmed even on a disabled button: 30 stays 30, where dimming would
    // give 21. The look then no longer tells that it is disabled, hence the tap that follows.
    button.updateAppearance({255, 255, 255}, {30, 30, 30}, {200, 200, 200}, {20, 130, 220});
    EXPECT_TRUE(near(innerColor(button), {30, 30, 30}, 1));
    tap(&button);
    EXPECT_THAT(takeReports(), IsEmpty()) << "still disabled";
    button.enableButton(true);
    tap(&button);
    EXPECT_THAT(takeReports(), ElementsAre("button"));
}

TEST_F(ClassicButtons, AGradientLabelFadesToTheLeftBehindItsText) {
    GradientLabel* label = GradientLabel::create();
    label->setPosition({100, 600});
    label->setBaseColor({0, 160, 80});
    label->setString("Right");
    scene().addChild(label);
    const Color background = ThemeMgr::getInstance()->getColorOfBackground();
    // The points lie near the two ends, where the fade has not quite reached its final colour, so
    // a difference of 6 is allowed.
    EXPECT_TRUE(near(pixelAt({102, 625}), background, 6));
    EXPECT_TRUE(near(pixelAt({498, 602}), {0, 160, 80}, 6));
}

} // namespace
} // namespace tilvaro
