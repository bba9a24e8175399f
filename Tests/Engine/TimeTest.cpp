/*
 * Steps the clock of the engine by hand and checks timers, actions and background tasks. Callbacks
 * append letters to a trace, and its final text proves both what ran and in which order. Tasks run
 * on another thread, so their results are compared only after finishAll.
 */
#include "Engine/Base/Tasks.h"
#include "Tests/Support/Engine/Harness.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace engine {
namespace {

class TimeTest : public testing::Test, protected test::Harness {
protected:
    Action note(char letter) {
        return act::call([this, letter] { trace += letter; });
    }

    // Retained, because a test takes the node out of the scene and later adds it again.
    Retained<Node> node = scene().add<Node>();
    std::string trace;
};

TEST_F(TimeTest, ATimerFiresAtMostOnceAFrameAndLosesNoTime) {
    int quick = 0;
    int seconds = 0;
    float told = 0;
    // Due many times in a frame, it fires once and is told the whole 0.3 seconds, so 100 frames
    // add up to 30.
    node->schedule("quick", 0.0001F, [&](float elapsed) {
        ++quick;
        told += elapsed;
    });
    // Fires at 1.2, 2.1 and 3.0 seconds, as the excess is carried over. Dropping it would leave 25
    // calls instead of 30.
    node->schedule("clock", 1, [&](float) { ++seconds; });
    for (int frame = 0; frame < 100; ++frame)
        stepBy(0.3);

    EXPECT_EQ(quick, 100);
    EXPECT_NEAR(told, 30, 1e-3);
    EXPECT_EQ(seconds, 30);
}

TEST_F(TimeTest, SchedulingAgainRestartsAndTimersSleepOutsideTheScene) {
    node->scheduleOnce("t", 1, [this] { trace += "old"; });
    advance(0.9);
    node->scheduleOnce("t", 1, [this] { trace += "new"; });
    advance(0.9);
    node->removeFromParent();
    // The new timer has run for 0.9 seconds and stands still here. The next 0.05 bring it to 0.95,
    // so it stays silent until the last advance.
    advance(5);
    scene().addChild(node);
    advance(0.05);
    EXPECT_EQ(trace, "");
    advance(5);
    EXPECT_EQ(trace, "new");
}

TEST_F(TimeTest, ActionsTakeTheSameTimeAtAnyFrameRate) {
    for (const int frames : {1, 7, 60}) {
        trace.clear();
        node->setPosition({});
        // Lasts 3 * 0.1 + 1.4 = 1.7 seconds, as the spawn ends with its longest part. At one frame
        // a second, the first step must run all three repeats and hand the remaining 0.7 seconds
        // to the spawn.
        node->runAction(act::sequence({
            act::repeat(act::sequence({act::moveBy(0.1F, {10, 0}), note('r')}), 3),
            act::spawn({note('s'), act::easeOut(act::fadeTo(0.2F, 7), 2), act::moveTo(1.4F, {30, 100})}),
            note('e'),
        }));
        for (int frame = 0; frame < 2 * frames; ++frame) {
            stepBy(1.0 / frames);
            if (frame == frames - 1) {
                // After one second the last move is 0.7 of 1.4 seconds along, so y is halfway to
                // 100.
                EXPECT_NEAR(node->getPosition().y, 50, 0.01);
            }
        }
        EXPECT_EQ(trace, "rrrse");
        EXPECT_EQ(node->getPosition(), Vec2(30, 100));
        EXPECT_EQ(node->getOpacity(), 7);
        EXPECT_FALSE(node->hasRunningActions());
    }
}

TEST_F(TimeTest, StoppingInsideASequenceEndsIt) {
    // Stops the very sequence that is calling it. Neither the x nor another round may follow, and
    // the new action starts in a later frame.
    const auto restart = [this] {
        node->stopAllActions();
        node->runAction(note('n'));
    };
    node->runAction(act::repeatForever(act::sequence({note('a'), act::call(restart), note('x')})));
    step();
    EXPECT_EQ(trace, "a");
    step(3);
    EXPECT_EQ(trace, "an");
}

// Runs a callback while it leaves the scene. The callback must be set before that, as calling an
// empty std::function throws.
class Leaver : public Node {
public:
    std::function<void()> onLeave;

protected:
    void onExit() override { onLeave(); }
};

TEST_F(TimeTest, CallbacksMayRemoveTheirNodeAndItsSiblings) {
    step();
    const int before = Object::liveCount();
    auto* first = node->add<Leaver>();
    auto* second = node->add<Leaver>();
    auto* third = node->add<Node>();
    // Runs while removeAllChildren is still at work, so it removes nodes the outer call is also
    // removing.
    first->onLeave = [=, this] {
        trace += '1';
        first->removeFromParent();
        second->removeFromParent();
    };
    second->onLeave = [=, this] {
        trace += '2';
        third->removeFromParent();
    };
    first->schedule("t", 0, [this](float) { node->removeAllChildren(); });
    second->schedule("t", 0, [this](float) { trace += "too late"; });
    third->runAction(note('x'));
    const auto guarded = third->guard([this] { trace += 'g'; });
    tasks::postToMain(guarded);

    step();
    // The node is gone by now, so the guarded call does nothing and the trace holds a single g.
    tasks::postToMain(guarded);
    step();
    EXPECT_EQ(trace, "g12");
    // An equal count shows that the three nodes were freed, despite being removed from several
    // places.
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(TimeTest, TasksRunInOrderOnTheWorkerAndCompleteOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::string worked;
    for (const char letter : {'a', 'b', 'c'})
        tasks::run([&, letter] { worked += std::this_thread::get_id() != mainThread ? letter : '?'; },
                   [&, letter] { trace += std::this_thread::get_id() == mainThread ? letter : '?'; });
    // Completions wait for the main thread to collect them, so none has run, even if the worker is
    // already done.
    EXPECT_EQ(trace, "");
    tasks::finishAll();
    EXPECT_EQ(worked + trace, "abcabc");
}

TEST_F(TimeTest, ShuttingDownStopsTheRunningTaskAndDropsTheRest) {
    std::latch started(1);
    tasks::run([&] {
        started.count_down();
        while (!tasks::stopToken().stop_requested())
            std::this_thread::yield();
    });
    tasks::run([this] { trace += "dropped"; });
    // Without this wait, the shutdown could come before the first task has begun, and nothing
    // would test stopping a running one.
    started.wait();
    tasks::shutDown();

    // Tasks are accepted again after a shutdown.
    tasks::run([this] { trace += "anew"; });
    tasks::finishAll();
    EXPECT_EQ(trace, "anew");
}

} // namespace
} // namespace engine
