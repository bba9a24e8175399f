/*
 * Tests the controls around a paper board: the toolbar with its hint stock, the info bar, the top
 * bar and the swaying foreground. Helpers add a bar to the scene and connect its callbacks to
 * named reports. The tests then press, move and release touches and compare the reports and sounds
 * that result. Slides, refills and swaying depend on time, so those tests advance the clock before
 * they look.
 */
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "PaperUI/Pages/GamePageLayersPaper.h"
#include "PaperUI/SudokuUI/Controls/IXGameInfoLayer.h"
#include "PaperUI/SudokuUI/Controls/IXToolbarLayer.h"
#include "PaperUI/SudokuUI/Controls/ToolButtonsPaper.h"
#include "Tests/PaperUI/PaperFixture.h"
#include "Toolkit/ILayer.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Click = "defaultSound.mp3";

class PaperControls : public test::PaperFixture {
protected:
    IXToolbarLayer& addToolbar() {
        IXToolbarLayer* toolbar = IXToolbarLayer::createToolbar();
        scene().addChild(toolbar);
        toolbar->setPosition({0, 300});
        // The callbacks are passed as undo, keypad, hint, erase, but the buttons stand from left
        // to right as hint, keypad, undo, erase. So buttons()[0] is the hint button and
        // buttons()[2] the undo button.
        toolbar->setCallbackInterface(report("undo"), report("keypad"), report("hint"), report("erase"));
        return *toolbar;
    }

    IXGameInfoLayer& addInfoBar() {
        IXGameInfoLayer* bar = IXGameInfoLayer::createGameInfoLayer();
        scene().addChild(bar);
        bar->setPosition({0, 800});
        // This bar takes its callbacks through its fields, one for each thing that can be tapped.
        bar->_difficultyCallback = report("difficulty");
        bar->_shareCallback = report("share");
        bar->_drawingboardCallback = report("scratch paper");
        return *bar;
    }
};

TEST_F(PaperControls, TheToolbarSpacesItsButtonsEvenlyAndShrinksThemInPlace) {
    IXToolbarLayer& toolbar = addToolbar();
    ASSERT_NE(dynamic_cast<ToolbarLayerPaper*>(&toolbar), nullptr);
    EXPECT_EQ(toolbar.getContentSize(), Size(750, 150));
    std::vector<Vec2> centres;
    for (const IXToolButton* button : toolbar.buttons())
        centres.push_back(button->getPosition());
    // The centres are 176 apart, and the outer ones are both 111 from their edge: 750 - 639 = 111.
    EXPECT_THAT(centres, ElementsAre(Vec2(111, 75), Vec2(287, 75), Vec2(463, 75), Vec2(639, 75)));

    // The toolbar's first child is the strip behind the buttons. Its lower edge at full size is 75
    // - 22 = 53.
    const auto* base = dynamic_cast<const Sprite*>(toolbar.getChildren().front().get());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->getBoundingBox().minY(), 53) << "the pockets' edge";
    toolbar.setSmallIcon();
    for (size_t i = 0; i < centres.size(); ++i) {
        EXPECT_EQ(toolbar.buttons()[i]->getPosition(), centres[i]);
        EXPECT_FLOAT_EQ(toolbar.buttons()[i]->getScale(), 0.8F);
    }
    // At a scale of 0.8 the edge moves up to 75 - 17.6 - 1 = 56.4, while the button centres
    // checked above stay put.
    EXPECT_NEAR(base->getBoundingBox().minY(), 75 - 22 * 0.8F - 1, 0.01) << "the strip follows the pockets";
}

TEST_F(PaperControls, ATapEndsInTheToolbarsCallbackAndOnlyTheKeypadSwitchClicks) {
    IXToolbarLayer& toolbar = addToolbar();
    for (const IXToolButton* button : toolbar.buttons())
        tap(button);
    EXPECT_THAT(takeReports(), ElementsAre("hint", "keypad", "undo", "erase"));
    EXPECT_THAT(takeSounds(), ElementsAre(Click));

    const auto& undo = dynamic_cast<const UndoButtonPaper&>(*toolbar.buttons()[2]);
    const Vec2 rest = undo.face().icon().getPosition();
    const Vec2 centre = centerOf(undo);
    press(centre);
    EXPECT_TRUE(undo.isPressed());
    EXPECT_GT(undo.face().icon().getPosition().y, rest.y) << "the icon rises out of its pocket";
    // The toolbar is 150 high, so 200 points above a button's centre is well outside it. Leaving
    // cancels the pressed state and coming back restores it, as long as the finger stays down.
    moveTo(centre + Vec2{0, 200});
    EXPECT_FALSE(undo.isPressed());
    moveTo(centre);
    EXPECT_TRUE(undo.isPressed());
    // The finger leaves once more, so the release happens outside and must not count as a tap.
    moveTo(centre + Vec2{0, 200});
    release();
    EXPECT_THAT(takeReports(), IsEmpty()) << "it ended outside";
    EXPECT_EQ(undo.face().icon().getPosition(), rest);

    // Two separate ways to silence a button: the first disables undo alone, the second stops
    // touches for the whole toolbar, tried on the hint button.
    toolbar.enableUndoButton(false);
    tap(&undo);
    toolbar.enableTouch(false);
    tap(toolbar.buttons()[0]);
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(PaperControls, TheHintButtonShowsItsStockAndRefillsItOverTime) {
    IXToolbarLayer& toolbar = addToolbar();
    // The callback hands the budget back to the toolbar, which keeps the number on the button in
    // step with the stock.
    HintBudget hints(toolbar, [&toolbar, &hints] { toolbar.showHints(hints); });
    const auto& hint = dynamic_cast<const HintButtonPaper&>(*toolbar.buttons()[0]);
    EXPECT_EQ(hint.countLabel().getText(), "3");
    hints.setHintCount(4);
    hints.setHintCount(0);
    EXPECT_EQ(hint.countLabel().getText(), "0");
    // One more than the 120 seconds a hint takes; the time count then reads 0.
    hints.setTimeCount(121);
    EXPECT_EQ(hints.getTimeCount(), 0);
    // Starting at 100, a hint is complete after 20 more seconds, so 20.5 are enough for the first
    // one.
    hints.setTimeCount(100);
    advance(20.5);
    EXPECT_EQ(hints.getHintCount(), 1);
    EXPECT_EQ(hint.countLabel().getText(), "1");
    // Another 240 seconds are two periods of 120 and raise the stock from 1 to 3. There the timer
    // goes back to 0, and the further 200 seconds below add nothing.
    advance(240);
    EXPECT_EQ(hints.getHintCount(), 3);
    EXPECT_EQ(hints.getTimeCount(), 0);
    advance(200);
    EXPECT_EQ(hints.getHintCount(), 3);

    press(centerOf(hint));
    EXPECT_FALSE(hint.countLabel().isVisible()) << "the badge hides while pressed";
    release();
    EXPECT_TRUE(hint.countLabel().isVisible());
}

TEST_F(PaperControls, TheInfoBarTellsTheTimeAndAnswersATapOnTheStartOfItsText) {
    IXGameInfoLayer& bar = addInfoBar();
    EXPECT_EQ(bar.getContentSize().height, 64);
    const Label& clock = *bar.getCenterText();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. From 100 hours on the hours take a third
    // digit, and a negative time shows dashes.
    for (const auto& [seconds, shown] : {std::pair{3725, "01:02:05"}, {360000, "100:00:00"}, {-1, "--:--:--"}}) {
        bar.setTime(seconds);
        EXPECT_EQ(clock.getText(), shown);
    }

    bar.setGameMode("Medium");
    const Label& text = *bar.getLeftText();
    EXPECT_EQ(text.getText(), "Medium");
    // Gives the world position of a point at half the text's height and at a share of its width
    // from the left.
    const auto at = [&text](float share) {
        return text.convertToWorldSpace({share * text.getContentSize().width, text.getContentSize().height / 2});
    };
    press(at(0.5F));
    EXPECT_EQ(text.getOpacity(), 255) << "beyond its first 38 %";
    release();
    // A press at a tenth of the width is accepted and dims the text. Sliding to the middle before
    // the release cancels it: the opacity returns, with neither a report nor a sound.
    press(at(0.1F));
    EXPECT_EQ(text.getOpacity(), 128);
    moveTo(at(0.5F));
    release();
    EXPECT_EQ(text.getOpacity(), 255);
    EXPECT_THAT(takeReports(), IsEmpty());
    EXPECT_THAT(takeSounds(), IsEmpty());

    tap(at(0.3F));
    EXPECT_THAT(takeReports(), ElementsAre("difficulty"));
    EXPECT_THAT(takeSounds(), ElementsAre(Click));
}

TEST_F(PaperControls, TheInfoBarsButtonsCallTheGame) {
    IXGameInfoLayer& bar = addInfoBar();
    tap(findByName("UI/paper/icon-share.png"));
    tap(findByName("UI/paper/icon-draw.png"));
    EXPECT_THAT(takeReports(), ElementsAre("share", "scratch paper"));
    bar.showShareButton(false);
    bar.showDrawBoardButton(false);
    // A hidden button must no longer be found by its picture's name, so there is nothing left to
    // tap.
    EXPECT_EQ(findByName("UI/paper/icon-share.png"), nullptr);
    EXPECT_EQ(findByName("UI/paper/icon-draw.png"), nullptr);
}

TEST_F(PaperControls, TheTopBarSlidesInOnlyTheButtonsThatItHas) {
    IXTopbar* bar = IXTopbar::createTopbar(Look::Paper);
    ASSERT_NE(dynamic_cast<TopbarPaper*>(bar), nullptr);
    scene().addChild(bar);
    bar->setPosition({0, 1200});
    bar->_backCallback = report("back");
    bar->_moreCallback = report("more");
    bar->setTopLeftButton(TOP_LEFT_BUTTON_TYPE::Back);
    bar->setTopRightButton(TOP_RIGHT_BUTTON_TYPE::More);
    // The buttons slide in, so the taps wait until they have reached their places.
    advance(SlideTime + 0.1);
    tap(findByName("UI/paper/icon-back.png"));
    tap(findByName("UI/paper/icon-menu.png"));
    EXPECT_THAT(takeReports(), ElementsAre("back", "more"));

    // Asking for the button that is already there must not start its slide again.
    bar->setTopRightButton(TOP_RIGHT_BUTTON_TYPE::More);
    EXPECT_FALSE(findByName("UI/paper/icon-menu.png")->hasRunningActions()) << "already shown";
    // Neither of these kinds has a button on the paper bar: the old one slides out and the place
    // stays empty.
    for (const auto kind : {TOP_RIGHT_BUTTON_TYPE::Setting, TOP_RIGHT_BUTTON_TYPE::Tutorial}) {
        bar->setTopRightButton(kind);
        advance(SlideTime + 0.1);
        EXPECT_EQ(findByName("UI/paper/icon-menu.png"), nullptr) << "moved out, and none in";
    }
    bar->setTopRightButton(TOP_RIGHT_BUTTON_TYPE::Share);
    bar->setTopLeftButton(TOP_LEFT_BUTTON_TYPE::History);
    advance(SlideTime + 0.1);
    EXPECT_NE(findByName("UI/paper/icon-share-2.png"), nullptr);
    EXPECT_EQ(findByName("UI/paper/icon-back.png"), nullptr);

    bar->setTitle("One");
    // The second title arrives halfway through the first one's slide, and in the end only the
    // second may be left.
    advance(SlideTime / 2);
    bar->setTitle("Two");
    advance(SlideTime + 0.1);
    EXPECT_NE(findByText("Two"), nullptr);
    EXPECT_EQ(findByText("One"), nullptr);
}

TEST_F(PaperControls, TheForegroundSwaysWithinItsReachAndTheNextGoesOnTheSameWay) {
    ForegroundPaper* first = create<ForegroundPaper>();
    scene().addChild(first);
    float lowest = 0;
    float highest = 0;
    // Runs 900 steps of one interval each and keeps the extremes, so that the sway can be seen to
    // turn at both ends.
    for (int frame = 0; frame < 30 * 30; ++frame) {
        stepBy(ForegroundPaper::SwayInterval);
        lowest = std::min(lowest, first->getSwayAngle());
        highest = std::max(highest, first->getSwayAngle());
    }
    // The sign of the step gives the direction, so its size is needed for the limits. The angle
    // passes the reach before it turns, by at most one step; 1e-4 allows for rounding.
    const float step = std::abs(ForegroundPaper::getSwayStep());
    EXPECT_GT(highest, ForegroundPaper::SwayReach);
    EXPECT_LE(highest, ForegroundPaper::SwayReach + step + 1e-4);
    EXPECT_LT(lowest, -ForegroundPaper::SwayReach);
    EXPECT_GE(lowest, -ForegroundPaper::SwayReach - step - 1e-4);

    // The step belongs to the class and not to one foreground. The second foreground starts
    // upright, so after one interval its angle equals the step the first one left behind,
    // direction included.
    const float way = ForegroundPaper::getSwayStep();
    first->removeFromParent();
    ForegroundPaper* second = create<ForegroundPaper>();
    scene().addChild(second);
    stepBy(ForegroundPaper::SwayInterval);
    EXPECT_FLOAT_EQ(second->getSwayAngle(), way);
}

} // namespace
} // namespace tilvaro
