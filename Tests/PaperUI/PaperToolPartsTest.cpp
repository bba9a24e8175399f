/*
 * Drives the drawing bar, the pickers of its tools and a passing tip by taps and stepped time,
 * then checks positions, reports and sounds. The bar's callbacks are bound to names, so a tap adds
 * a name to the list that takeReports hands over and the expectations read as the order of events.
 * Options found in an open picker are used again after it has closed and reopened, which ties the
 * first test to the bar keeping its picker.
 */
#include "Core/Feedback/SoundMgr.h"
#include "Engine/Text/Label.h"
#include "PaperUI/Drawing/IXDrawboardKeyboard.h"
#include "PaperUI/Windows/IXTipLayer.h"
#include "Tests/PaperUI/PaperFixture.h"
#include "XUI/Drawing/ToolPickers.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr const char* Click = "defaultSound.mp3";

class PaperToolParts : public test::PaperFixture {
protected:
    // The first test compares the sounds played, so sound is switched on before a bar exists.
    PaperToolParts() { SoundMgr::getInstance()->enableSound(true); }

    /// A bar along the bottom of the screen that notes what it reports.
    IXDrawboardKeyboard& addBar() {
        IXDrawboardKeyboard* bar = IXDrawboardKeyboard::createKeyboard();
        scene().addChild(bar);
        // The pairs hold the addresses of the bar's members, so that the assignment below reaches
        // the bar itself and not a copy of the callback.
        for (const auto& [callback, name] :
             std::initializer_list<std::pair<NodeCallback*, const char*>>{{&bar->_callbackBrushMode, "pen"},
                                                                          {&bar->_callbackEraserMode, "eraser"},
                                                                          {&bar->_callbackHeavyPen, "heavy pen"},
                                                                          {&bar->_callbackLightErase, "light eraser"},
                                                                          {&bar->_callbackUndo, "undo"},
                                                                          {&bar->_callbackClear, "clear"},
                                                                          {&bar->_callbackExit, "exit"}})
            *callback = report(name);
        // report() gives a node callback, which is called at once because this member passes a
        // colour instead. Any colour but green is noted as "ink".
        bar->_callbackColorChanged = [this](Color color) { report(color == colors::Green ? "green" : "ink")(nullptr); };
        return *bar;
    }

    /// The options of the shown picker, from the top left.
    std::vector<ToolOption*> options() {
        std::vector<ToolOption*> found = findAll<ToolOption>();
        // Heights grow upwards, so the negated one puts the top row first. Options count as one
        // row only if their centres have exactly the same height.
        std::ranges::sort(found, {}, [](const Node* item) { return std::pair(-centerOf(*item).y, centerOf(*item).x); });
        return found;
    }
};

TEST_F(PaperToolParts, TheToolBarTellsEachToolAndTurnsThePickersInAndOut) {
    IXDrawboardKeyboard& bar = addBar();
    for (const char* tool : {"UI/paper/icon-undo-2.png", "UI/paper/icon-clear.png", "UI/paper/icon-exit.png"})
        tap(findByName(tool));
    EXPECT_THAT(takeReports(), ElementsAre("undo", "clear", "exit"));
    EXPECT_THAT(takeSounds(), ElementsAre(Click, "erase.mp3", Click));
    EXPECT_EQ(bar.brushPicker(), nullptr) << "made on first use";

    const Node* pen = findByName("UI/paper/icon-pen.png");
    tap(pen);
    ASSERT_TRUE(find<BrushSelectLayer>());
    // The centre less half the height is the picker's lower edge, which must lie 2 units above the
    // top of the bar.
    EXPECT_EQ(centerOf(*find<BrushSelectLayer>()).y - find<BrushSelectLayer>()->getContentSize().height / 2,
              bar.convertToWorldSpace({0, IXDrawboardKeyboard::BarSize.height + 2}).y);
    std::vector<ToolOption*> shown = options();
    ASSERT_EQ(shown.size(), 6U);
    // Option 2 is the green ink and option 5 the heavy pen, as the reports at the end of the test
    // show.
    tap(shown[2]);
    tap(shown[5]);
    EXPECT_TRUE(find<BrushSelectLayer>()) << "a choice leaves it open";
    EXPECT_EQ(shown[3]->icon().getColor(), colors::Green) << "the widths show the pen's ink";
    tap(pen);
    EXPECT_FALSE(find<BrushSelectLayer>());
    tap(pen);
    EXPECT_TRUE(find<BrushSelectLayer>());
    EXPECT_TRUE(shown[2]->isSelected() && shown[5]->isSelected()) << "it keeps its choices";

    tap(findByName("UI/paper/icon-erase-2.png"));
    EXPECT_FALSE(find<BrushSelectLayer>());
    ASSERT_TRUE(find<EraserSelectLayer>());
    tap(options().at(0));
    tap(findByName("UI/paper/icon-undo-2.png"));
    EXPECT_TRUE(find<EraserSelectLayer>()) << "only the tools turn the pickers";
    // The two later taps on the pen are reported as well, the one that closes its picker and the
    // one that reopens it.
    EXPECT_THAT(takeReports(),
                ElementsAre("pen", "green", "heavy pen", "pen", "pen", "eraser", "light eraser", "undo"));
}

TEST_F(PaperToolParts, APickerStaysOnTheScreenAndPointsAtItsTool) {
    const PickerStyle& style = paperPickerStyle();
    const float width = stage().getVisibleSize().width;
    auto* holder = scene().add<Node>();
    holder->setPosition({24, 0});
    // The holder stands 24 to the right, so a position of 202 is 226 on the screen. The result
    // pairs the picker's left edge on the screen with the triangle's x inside the picker.
    const auto placedAt = [&](float x) {
        auto* picker = holder->add<EraserSelectLayer>(style);
        picker->setPosition({x, 120});
        return std::pair(picker->convertToWorldSpace({}).x, picker->triangle().getPosition().x);
    };
    const float half = style.eraser.size.width / 2;
    EXPECT_EQ(placedAt(202), std::pair(226 - half, half)) << "centred where it fits";
    EXPECT_EQ(placedAt(62), std::pair(0.F, 86.F)) << "against the left edge";
    // The tool is at 680 + 24 = 704. The picker's left edge stops at width - 2 * half, and the
    // triangle makes up the difference between the two.
    EXPECT_EQ(placedAt(680), std::pair(width - 2 * half, 2 * half - (width - 704))) << "against the right edge";
}

TEST_F(PaperToolParts, ATipRisesRestsFadesAndGoesAndStartsAfreshWhenShownAgain) {
    // Kept, to be asked after it has removed itself.
    const Retained<IXTipLayer> tip = IXTipLayer::createTipLayer();
    scene().addChild(tip);
    tip->setOrgPosition({375, 600});
    tip->showTips("First");
    // Showing a tip puts it 90 below its place and makes it transparent before any time has
    // passed.
    EXPECT_EQ(tip->getPosition(), Vec2(375, 510));
    EXPECT_EQ(tip->getOpacity(), 0);
    advance(0.9);
    tip->showTips("Second");
    EXPECT_EQ(tip->label().getText(), "Second");
    advance(0.2);
    EXPECT_EQ(tip->getPosition(), Vec2(375, 600));
    EXPECT_EQ(tip->getOpacity(), 255);
    // This makes 1.3 since the second show but 2.2 since the first. The tip is gone at 1.4, so
    // without a restart it would have ended before this check.
    advance(1.1);
    EXPECT_TRUE(tip->isRunning()) << "a second show restarts the time";
    advance(0.1);
    EXPECT_FALSE(tip->isRunning());
}

} // namespace
} // namespace tilvaro
