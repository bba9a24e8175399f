#pragma once

#include "Engine/Scene/Node.h"

#include <utility>

namespace engine {

/// One frame of the stage's time.
struct Frame {
    double time;
    double elapsed;
};

/// The running actions and the timers of one node. Their callbacks may start and stop any of them.
class Activity {
public:
    explicit Activity(Node& node) : _node(node) {}

    void run(const Action& action);
    void stopActions();
    bool hasActions() const { return !_runs.empty(); }

    void schedule(std::string_view key, float interval, bool repeats, Node::TimerCallback callback);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    bool idle() const { return _runs.empty() && _timers.empty(); }
    void advance(const Frame& frame);
    /// The earliest time at which an update would move something, given the time of the latest update: minus
    /// infinity while an action runs, infinity without timers.
    double nextDue(double lastUpdate) const;

    /// Whether, since the last call, an action or a timer was started or stopped, or a node that may have some
    /// joined the running scene: what changes when something is due, but for the updates themselves.
    static bool takePlanChange() { return std::exchange(_planChanged, false); }
    static void notePlanChange() { _planChanged = true; }

private:
    struct Run {
        Playback playback;
        Action action;
        double startTime;
        Action::Stepper step;
        double elapsed = 0;
    };

    struct Timer {
        std::string key;
        double interval;
        bool repeats;
        Node::TimerCallback callback;
        double startTime;
        double phase = 0; ///< Keeps the remainder of each period, so that a slow frame rate loses no time.
        double sinceFired = 0;
        bool stopped = false;
    };

    void advance(Run& run, double elapsed);
    void advance(Timer& timer, double elapsed);

    static inline bool _planChanged = true;

    Node& _node;
    std::vector<std::shared_ptr<Run>> _runs;
    std::vector<std::shared_ptr<Timer>> _timers;
};

} // namespace engine
