#include "Host/FrameLoop.h"

#include "Tests/Support/Engine/Harness.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace tilvaro {
namespace {

using namespace engine;

/// Writes every call of the loop into a trace, as the game would act on it.
class Recorder : public Application {
public:
    explicit Recorder(std::string& trace) : _trace(trace) {}

    bool onLaunch() override { return true; }
    void onFocusLost() override { _trace += "focus-lost "; }
    void onFocusGained() override { _trace += "focus-gained "; }
    void onBackground() override { _trace += "background "; }
    void onForeground() override { _trace += "foreground "; }

private:
    std::string& _trace;
};

/// Takes every touch and the back key, and writes down where they arrive in the world.
class Finger : public Node {
public:
    explicit Finger(std::string& trace) : _trace(trace) { setTouchMode(TouchMode::Swallow); }

    bool onTouchBegan(const Touch& touch) override {
        note("down", touch.location);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { note("move", touch.location); }
    void onTouchEnded(const Touch& touch) override { note("up", touch.location); }
    void onTouchCancelled(const Touch& /*touch*/) override { _trace += "cancelled "; }
    bool onBackKey() override {
        _trace += "back ";
        return true;
    }

private:
    void note(const char* what, Vec2 location) {
        _trace += what + (' ' + std::to_string(std::lround(location.x))) + ',' +
                  std::to_string(std::lround(location.y)) + ' ';
    }

    std::string& _trace;
};

/// Half a minute passes when the player first leaves the window, by the focus or to the background. Else time
/// creeps on, a millisecond whenever it is read.
class AwayForAWhile : public Application, public Clock {
public:
    bool onLaunch() override { return true; }
    void onFocusLost() override { leave(); }
    void onBackground() override { leave(); }
    double seconds() const override { return _time += 0.001; }

private:
    void leave() {
        if (!std::exchange(_gone, true))
            _time += 30;
    }

    bool _gone = false;
    mutable double _time = 1000;
};

/// Counts the seconds as a game's clock does, and ends the loop after its first frame.
class Ticker : public Node {
public:
    Ticker() {
        schedule("clock", 1, [this](float) { ++seconds; });
        scheduleOnce("end", 0, [] {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
    }

    int seconds = 0;
};

/// Feeds desktop events to the real loop in the harness's window, then closes the window.
class FrameLoopTest : public testing::Test, protected test::Harness {
protected:
    FrameLoopTest() {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        scene().add<Finger>(trace);
    }

    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static void windowEvent(SDL_WindowEventID kind) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        push(event);
    }

    static void mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button = {.type = event.type, .button = button, .x = x, .y = y};
        push(event);
    }

    static void mouseMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion = {.type = event.type, .x = x, .y = y};
        push(event);
    }

    static void keyUp(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYUP;
        event.key.keysym.sym = key;
        push(event);
    }

    /// Returns what the game and the scene were told, and starts a new stage for the next run.
    std::string runToClose() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        push(quit);
        Recorder application(trace);
        FrameLoop(window(), application).run();
        EXPECT_TRUE(stage().isQuitRequested());
        stage().shutDown();
        scene().add<Finger>(trace);
        return std::exchange(trace, "");
    }

    std::string trace;
};

TEST_F(FrameLoopTest, TheWindowsLifeReachesTheGameAndClosingPausesItOnce) {
    struct Case {
        std::vector<SDL_WindowEventID> events;
        std::string told;
    };
    const std::vector<Case> cases{
        {{}, "background "},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, "focus-lost focus-gained background "},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, "background foreground background "},
        {{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, "background foreground background "},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}, "background "},
    };
    for (const auto& [events, told] : cases) {
        for (const SDL_WindowEventID event : events)
            windowEvent(event);
        EXPECT_EQ(runToClose(), told) << testing::PrintToString(events);
    }
}

TEST_F(FrameLoopTest, TheLeftButtonIsTheFingerOnTheScreenButNotInItsMargins) {
    const auto widen = [] { stage().setSurfaceSize({1000, 1334}); }; // The screen lies between margins of 125 pixels.
    widen();
    mouseButton(true, 60, 600);
    mouseMotion(200, 600);
    mouseButton(false, 200, 600);
    EXPECT_EQ(runToClose(), "background ") << "pressed in a margin";

    widen();
    mouseButton(true, 500, 334);
    mouseMotion(600, 334);
    mouseMotion(990, 1300);
    mouseButton(false, 990, 1300, SDL_BUTTON_RIGHT);
    mouseButton(false, 990, 1300);
    mouseMotion(500, 334);
    EXPECT_EQ(runToClose(), "down 375,1000 move 475,1000 move 865,34 up 865,34 background ");
}

TEST_F(FrameLoopTest, LosingTheFocusCancelsTheTouchAndEscapeIsTheBackKey) {
    mouseButton(true, 100, 100);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    mouseButton(false, 100, 100);
    keyUp(SDLK_a);
    keyUp(SDLK_ESCAPE);
    EXPECT_EQ(runToClose(), "down 100,1234 cancelled focus-lost back background ");
}

TEST_F(FrameLoopTest, TimeInTheBackgroundIsLostToTheGameButTimeWithoutTheFocusIsNot) {
    // A game's clock stands still while its window is minimised or hidden, and goes on beside another window.
    for (const auto& [leaving, back, counted] : {std::tuple{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, 0},
                                                 {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, 0},
                                                 {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, 1}}) {
        AwayForAWhile application;
        setClock(&application);
        auto* ticker = scene().add<Ticker>();
        windowEvent(leaving);
        windowEvent(back);
        FrameLoop(window(), application).run();
        EXPECT_EQ(ticker->seconds, counted) << leaving;
        stage().shutDown();
        setClock(nullptr);
    }
}

/// Counts the frames that look at it.
class Witness : public Node {
public:
    int drawn = 0;

protected:
    void draw(Renderer& /*renderer*/, const Transform& /*toTarget*/, Color /*color*/) override { ++drawn; }
};

double threadSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// On the real clock: the loop sleeps between the ticks of a timer, and draws only after those that change something.
TEST(FramePacing, TheLoopSleepsUntilATimerIsDueAndDrawsOnlyWhatChanges) {
    constexpr int Ticks = 6;
    constexpr float Period = 0.05F;
    std::string trace;
    Recorder application(trace);
    for (const bool visible : {false, true}) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        stage().runScene(make<Scene>());
        auto* witness = stage().getRunningScene()->add<Witness>();
        int fired = 0;
        const double start = now();
        witness->schedule("tick", Period, [&](float) {
            if (++fired == Ticks)
                stage().quit();
            if (visible)
                witness->setPositionX(static_cast<float>(fired));
        });
        const double busyBefore = threadSeconds();
        FrameLoop(test::Harness::window(), application).run();
        const double elapsed = now() - start;

        EXPECT_EQ(fired, Ticks);
        EXPECT_GE(elapsed, Ticks * Period - 1e-3) << "no tick comes early"; // A busy machine may make them late.
        EXPECT_LT(threadSeconds() - busyBefore, elapsed / 2) << "the loop sleeps between the ticks";
        EXPECT_EQ(witness->drawn, visible ? 1 + Ticks : 1) << (visible ? "each tick moves it" : "no tick changes it");
        stage().shutDown();
    }
}

} // namespace
} // namespace tilvaro
