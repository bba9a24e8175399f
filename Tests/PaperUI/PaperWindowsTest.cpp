/*
 * Opens the sliding paper window and the settings pop-up, closes them in several ways and checks
 * that their owner hears of it once. Closing runs in two steps: a gesture, the back key or a call
 * starts the slide, and only when that has ended does the exit or close callback run, in which the
 * owner removes the window. The helpers therefore advance by SlideTime after opening and after
 * dragging, and the tests look at the state in between by leaving that out or halving it.
 */
#include "Core/Feedback/SoundMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "PaperUI/Controls/PaperMenuRows.h"
#include "PaperUI/Controls/PaperSwitch.h"
#include "PaperUI/Pages/PopSettingLayerPaper.h"
#include "PaperUI/Windows/IXPopWindow.h"
#include "Tests/PaperUI/PaperFixture.h"

#include <gmock/gmock.h>

namespace tilvaro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Size WindowSize{750, 1300};
constexpr const char* Click = "defaultSound.mp3";

class PaperWindows : public test::PaperFixture {
protected:
    IXPopWindow& openWindow() {
        IXPopWindow* window = IXPopWindow::createWindow(WindowSize);
        scene().addChild(window);
        // The window does not remove itself; that is left to this callback. The senders are noted
        // so that a test can see which node reported and how often.
        window->_exitCallback = [this](Node* sender) {
            exits.push_back(sender);
            sender->removeFromParent();
        };
        // Until the slide has ended the panel is not at its resting height of 0, and positions of
        // touches would not match.
        advance(SlideTime);
        return *window;
    }

    float panelY(const IXPopWindow& window) const { return window.panel().getPosition().y; }

    /// From the middle of the strip along the top.
    void dragStrip(float distance) {
        // The strip lies along the top edge, so its middle is half its height below 1300. A
        // positive distance drags downwards.
        const Vec2 strip{375, WindowSize.height - IXPopWindow::StripHeight / 2};
        drag(strip, strip - Vec2{0, distance});
        advance(SlideTime);
    }

    std::vector<Node*> exits;
};

TEST_F(PaperWindows, APopWindowClosesByALongDragOfItsStripAndTellsItsOwnerOnce) {
    IXPopWindow& window = openWindow();
    const Retained<IXPopWindow> kept = &window; // to be asked after it has gone
    EXPECT_EQ(panelY(window), 0);

    // The limit is a third of the height, 1300 / 3 = 433.3. A drag of 433 slides back and the
    // later one of 434 closes the window.
    dragStrip(433);
    EXPECT_EQ(panelY(window), 0) << "a third of the height moves it back";
    EXPECT_TRUE(exits.empty());
    EXPECT_THAT(takeSounds(), ElementsAre(Click));

    // At 500 this drag is longer than the limit, so it can only fail to close the window because
    // of where it begins.
    drag({375, 600}, {375, 100});
    advance(SlideTime);
    EXPECT_EQ(panelY(window), 0) << "only the strip drags";

    dragStrip(434);
    EXPECT_THAT(exits, ElementsAre(&window)) << "the window, not its owner";
    EXPECT_FALSE(window.isRunning());
}

TEST_F(PaperWindows, APopWindowClosesByATapAboveItAndTheBackKeyButOnlyOnce) {
    IXPopWindow& window = openWindow();
    // The flag is found as the last child of the panel, so a child added after it would break this
    // test.
    const auto* flag = window.panel().getChildren().back().get();
    press({375, 1270});
    EXPECT_EQ(flag->getColor(), Color(160, 160, 160)) << "held";
    release();
    EXPECT_EQ(flag->getColor(), Color(217, 217, 217));

    // The window ends at 1300, so the finger is lifted above it. Where the touch began decides,
    // not where it ended.
    drag({375, 600}, {375, 1320});
    advance(SlideTime);
    EXPECT_TRUE(exits.empty()) << "it began on the window";
    tap(Vec2{375, 1320});
    EXPECT_TRUE(window.isExiting());
    bool handled = false;
    window.onBack(handled);
    EXPECT_FALSE(handled) << "already closing";
    // The window is still sliding out here, and a further tap must not bring a second exit.
    tap(Vec2{375, 600});
    advance(SlideTime);
    EXPECT_THAT(exits, ElementsAre(&window));

    IXPopWindow& second = openWindow();
    // Drops the sounds made so far, so that the next check sees only that of the back key.
    takeSounds();
    // The flag is still false from the first window, so a true value can only come from this call.
    second.onBack(handled);
    EXPECT_TRUE(handled);
    EXPECT_THAT(takeSounds(), ElementsAre(Click));
    advance(SlideTime);
    EXPECT_THAT(exits, ElementsAre(&window, &second));
}

TEST_F(PaperWindows, TouchesWhileAWindowClosesReachNothingBelowIt) {
    auto* below = scene().add<TouchLayer>();
    int touches = 0;
    below->enableTouch(true, true);
    below->setTouchBeganCallback([&touches](const Touch&) { ++touches; });
    IXPopWindow& window = openWindow();
    tap(Vec2{375, 600});
    // Two calls in a row must start one slide and yield one exit.
    window.exitLayerWithAnimation();
    window.exitLayerWithAnimation();
    // Halfway through the slide the window is still there and has to keep catching touches, even
    // where its panel has already moved away.
    advance(SlideTime / 2);
    tap(Vec2{375, 300});
    advance(SlideTime);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(exits.size(), 1U);
    // The same tap now arrives, which shows that the layer below was able to take touches all
    // along and that the zero above means something.
    tap(Vec2{375, 300});
    EXPECT_EQ(touches, 1);
}

class PaperSettings : public PaperWindows {
protected:
    PopSettingLayerPaper& openSettings() {
        auto* popUp = dynamic_cast<PopSettingLayerPaper*>(IXPopSettingLayer::createLayer(Look::Paper));
        scene().addChild(popUp);
        popUp->_closeCallback = [this](Node* closed) {
            _reportsOfClosing.push_back(closed);
            closed->removeFromParent();
        };
        advance(SlideTime);
        return *popUp;
    }

    /// The rows by their icons, from the top.
    std::vector<std::string> rowIcons() {
        std::vector<IMenuItem*> rows = findAll<IMenuItem>();
        // Heights grow upwards, so the order is descending to begin with the top row.
        std::ranges::sort(rows, std::greater{}, [](const Node* row) { return centerOf(*row).y; });
        std::vector<std::string> icons;
        for (const IMenuItem* row : rows)
            icons.push_back(row->getName());
        return icons;
    }

    std::vector<Node*> _reportsOfClosing;
};

TEST_F(PaperSettings, NineRowsSwitchSettingsAndTellTheGameWithoutClosing) {
    // Sound is switched off before the pop-up is built, so that its switch starts closed and the
    // tap has something to turn on.
    SoundMgr::getInstance()->enableSound(false);
    PopSettingLayerPaper& popUp = openSettings();
    EXPECT_THAT(rowIcons(), ElementsAre("btn-restart.png", "btn-sound.png", "btn-vibrate.png", "highlight-area.png",
                                        "highlight-samenumbers.png", "highlight-notes.png",
                                        "auto-remove-candidates.png", "show-number-count.png", "btn-tutorial-2.png"));
    saveScreenshot("paper-settings");
    popUp._highlightNotesCallback = report("notes");

    const auto switchOf = [this](const char* icon) {
        return &dynamic_cast<IXMenuSwitchItem&>(*findByName(icon)).getSwitch();
    };
    EXPECT_FALSE(switchOf("btn-sound.png")->isSwitchOpened());
    tap(switchOf("btn-sound.png"));
    EXPECT_TRUE(SoundMgr::getInstance()->isSoundEnable());
    EXPECT_TRUE(switchOf("btn-sound.png")->isSwitchOpened());

    // The starting value is not assumed. The first tap must change it and the second must bring it
    // back, and the game is told both times.
    const bool notes = SettingMgr::getInstance()->isHighlightNotes();
    tap(switchOf("highlight-notes.png"));
    EXPECT_NE(SettingMgr::getInstance()->isHighlightNotes(), notes);
    advance(0.5);
    tap(switchOf("highlight-notes.png"));
    EXPECT_EQ(SettingMgr::getInstance()->isHighlightNotes(), notes);
    EXPECT_THAT(takeReports(), ElementsAre("notes", "notes"));
    EXPECT_TRUE(_reportsOfClosing.empty()) << "switches leave it open";
    EXPECT_NE(findByText(StringMgr::getInstance()->getTextOfValidForDoubleKey()), nullptr);
}

TEST_F(PaperSettings, RestartIsHandedOverBeforeThePopUpSlidesOut) {
    PopSettingLayerPaper& popUp = openSettings();
    // Runs during the tap, before the slide has begun to count, so no closing may have been
    // reported yet.
    popUp._restartCallback = [this, &popUp](Node* sender) {
        EXPECT_EQ(sender, &popUp);
        EXPECT_TRUE(_reportsOfClosing.empty());
        report("restart")(sender);
    };
    tap(findByName("btn-restart.png"));
    EXPECT_THAT(takeReports(), ElementsAre("restart"));
    EXPECT_TRUE(_reportsOfClosing.empty());

    bool handled = false;
    // The key is taken but must not start a second close: the list at the end holds the pop-up
    // once. The plain window above leaves the key unhandled in the same situation.
    popUp.onBack(handled);
    EXPECT_TRUE(handled) << "swallowed while closing";
    advance(SlideTime);
    EXPECT_THAT(_reportsOfClosing, ElementsAre(&popUp));
    EXPECT_THAT(takeReports(), IsEmpty());
}

} // namespace
} // namespace tilvaro
