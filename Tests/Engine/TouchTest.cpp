/*
 * Sends touches, drags, wheel turns and the back key through the stage, and checks which nodes
 * react. Listeners and buttons write into one trace, so its text shows who got an event and in
 * what order. The tests clear it with std::exchange between steps. Scroll views and sliders are
 * checked by the offset or percentage they end at.
 */
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Slider.h"
#include "Tests/Support/Engine/Harness.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Claims every touch, and writes its letter into a shared trace: "a" for the start, "-" and "A" for a move and the
/// end.
class Listener : public Node {
public:
    Listener(std::string& trace, char letter, TouchMode mode) : _trace(trace), _letter(letter) { setTouchMode(mode); }

    bool onTouchBegan(const Touch& /*touch*/) override {
        _trace += _letter;
        // Optional, and free to change the scene in the middle of the dispatch.
        if (onBegan)
            onBegan();
        return true;
    }
    void onTouchMoved(const Touch& touch) override {
        _trace += '-';
        // Kept so that a test can look at the start and the delta after the release.
        latest = touch;
    }
    void onTouchEnded(const Touch& /*touch*/) override { _trace += static_cast<char>(std::toupper(_letter)); }
    void onTouchCancelled(const Touch& /*touch*/) override { _trace += '!'; }

    std::function<void()> onBegan;
    Touch latest;

private:
    std::string& _trace;
    char _letter;
};

class TouchTest : public testing::Test, protected test::Harness {
protected:
    // By default the touch is shared, so listeners further down get it too.
    Listener* listen(Node& parent, char letter, int zOrder = 0, TouchMode mode = TouchMode::Share) {
        auto* listener = make<Listener>(trace, letter, mode);
        parent.addChild(listener, zOrder);
        return listener;
    }

    Button* addButton(Node& parent, Vec2 position) {
        auto* button = parent.add<Button>();
        button->setContentSize({100, 100});
        button->setPosition(position);
        button->setClickCallback([this](Node*) { trace += "click "; });
        return button;
    }

    std::string trace;
};

TEST_F(TouchTest, GoesInReverseDrawingOrderAndReachesHiddenNodes) {
    Listener* parent = listen(scene(), 'p');
    listen(*parent, 'a');
    listen(*parent, 'b')->setVisible(false);
    listen(*parent, 'n', -1);
    listen(scene(), 't', std::numeric_limits<int>::max());
    // The global order outranks the local one: this node comes first, although its local order of
    // -5 is the lowest among its siblings.
    listen(scene(), 'g', -5)->setGlobalZOrder(1);

    press({1, 1});
    // Later siblings come first and children before their parent, except for n, whose negative
    // order places it behind the parent.
    EXPECT_EQ(trace, "gtbapn");
}

TEST_F(TouchTest, EveryClaimerDownToTheFirstSwallowerFollowsTheTouch) {
    listen(scene(), 'a');
    Listener* swallower = listen(scene(), 'b', 0, TouchMode::Swallow);
    listen(scene(), 'c');

    press({1, 1});
    moveTo({5, 5});
    moveTo({9, 2});
    release();
    // Two moves for two claimers make four dashes. The listener below the swallower never hears of
    // the touch.
    EXPECT_EQ(trace, "cb----CB");
    EXPECT_EQ(swallower->latest.start, Vec2(1, 1));
    // Counts from the previous move, (9, 2) - (5, 5), while the start stays where the finger went
    // down.
    EXPECT_EQ(swallower->latest.delta(), Vec2(4, -3));
}

TEST_F(TouchTest, ListenersMayChangeDuringDispatch) {
    listen(scene(), 'a');
    Listener* sibling = listen(scene(), 'b');
    Listener* top = listen(scene(), 'c');
    top->onBegan = [&] {
        top->removeFromParent();
        sibling->removeFromParent();
        listen(scene(), 'n');
    };

    tap({1, 1});
    // The removed sibling is skipped though its turn was next, and the new listener has to wait
    // for another touch. Only a is left to hear the end.
    EXPECT_EQ(trace, "caA");
}

TEST_F(TouchTest, TheBackKeyAndAChangeOfSceneCancelTheTouch) {
    listen(scene(), 'a');
    press({1, 1});
    back();
    release();
    EXPECT_EQ(std::exchange(trace, ""), "a!");

    press({1, 1});
    stage().runScene(make<Scene>());
    // The new scene takes over at the next step, so nothing is cancelled yet.
    EXPECT_EQ(trace, "a");
    step();
    release();
    EXPECT_EQ(trace, "a!");
}

TEST_F(TouchTest, AButtonClicksOnlyWhereItCanBeSeen) {
    // Lies beneath the button and shows when a touch gets past it.
    listen(scene(), 'a');
    auto* panel = scene().add<Panel>(Size{100, 100});
    panel->setClipping(true);
    // Spans x from 50 to 150, but the panel clips it at 100. A tap at 75 hits it, and one at 125
    // falls on the hidden half.
    Button* button = addButton(*panel, {100, 50});

    tap({75, 50});
    EXPECT_EQ(std::exchange(trace, ""), "click ");
    drag({75, 50}, {20, 50});
    EXPECT_EQ(std::exchange(trace, ""), "") << "released outside";
    tap({125, 50});
    EXPECT_EQ(std::exchange(trace, ""), "aA") << "clipped";
    button->setEnabled(false);
    tap({75, 50});
    EXPECT_EQ(std::exchange(trace, ""), "aA") << "disabled";
    button->setEnabled(true);
    panel->setVisible(false);
    tap({75, 50});
    EXPECT_EQ(trace, "aA") << "hidden";
}

TEST_F(TouchTest, ADragInAScrollViewScrollsAndCancelsTheClick) {
    auto* view = scene().add<ScrollView>(Size{200, 400});
    view->setInnerSize({200, 1000});
    view->setBounce(true);
    Button* button = addButton(*view, {100, 700});

    drag({100, 100}, {100, 200});
    // The view starts at the top of its content, where the button appears at 700 - (1000 - 400) =
    // 100. The drag carries it up by another 100.
    EXPECT_NEAR(centerOf(*button).y, 200, 0.01);
    EXPECT_EQ(trace, "");
    tap(button);
    EXPECT_EQ(trace, "click ");

    // Pulls back by 390 although only 100 were scrolled, so the content passes its upper end and
    // has to spring back.
    drag({100, 390}, {100, 0});
    EXPECT_LT(view->getScrollOffset(), 0);
    advance(1);
    EXPECT_EQ(view->getScrollOffset(), 0);

    stage().wheel({100, 100}, -100);
    // The wheel stops at the end of the range, 1000 - 400 = 600.
    EXPECT_EQ(view->getScrollOffset(), 600);
}

TEST_F(TouchTest, AFlickGlidesOnAndComesToRest) {
    auto* view = scene().add<ScrollView>(Size{200, 400});
    view->setInnerSize({200, 5000});
    press({100, 0});
    for (int y = 20; y <= 200; y += 20)
        moveTo({100, y});
    release();
    advance(3);
    const float rest = view->getScrollOffset();
    // The finger covered only 200, so the rest of the way is glide.
    EXPECT_GT(rest, 400);
    advance(1);
    EXPECT_EQ(view->getScrollOffset(), rest);
}

TEST_F(TouchTest, ASliderFollowsThePointerBeyondItsEnds) {
    auto* slider = scene().add<Slider>("icon-app.png", "icon-app.png");
    slider->setContentSize({400, 20});
    slider->setPosition({300, 300});
    tap({200, 300});
    // The slider spans x from 100 to 500, so 200 is a quarter of the way.
    EXPECT_EQ(slider->getPercent(), 25);
    // Ends beyond the right end and far above the bar: the value stops at 100, and the slider
    // keeps the touch.
    drag({200, 300}, {700, 600});
    EXPECT_EQ(slider->getPercent(), 100);
}

TEST_F(TouchTest, PixelsMapToTheWorldInAWindowWithMargins) {
    stage().setDesignResolution({640, 1136}, Fit::FixedWidth);
    stage().setSurfaceSize({975, 667});
    // The picture is 375 wide and centred, which leaves (975 - 375) / 2 = 300 on each side.
    EXPECT_EQ(stage().viewport(), Rect(300, 0, 375, 667));
    // Pixels count y downwards, so the bottom row of the surface is the lower edge of the world.
    EXPECT_EQ(stage().toWorld({300, 667}), Vec2(0, 0));
    EXPECT_EQ(stage().toWorld({675, 0}), stage().getVisibleSize().at({1, 1}));
}

} // namespace
} // namespace engine
