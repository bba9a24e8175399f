#pragma once

#include <deque>
#include <functional>

namespace engine {
class Node;
}

namespace tilvaro {

/// Spreads slow work over frames: one step a tick, on a timer of the node that keeps the queue as a member.
class StepQueue {
public:
    /// Returns whether it is done. If not, it runs again at the next tick.
    using Step = std::function<bool()>;

    StepQueue(engine::Node& owner, float interval) : _owner(owner), _interval(interval) {}

    /// Queues a step behind the others; a running step may do so too.
    void addLaszyFunc(Step step) { _steps.push_back(std::move(step)); }
    /// Starts the timer, which stops by itself once no step is left.
    void runLaszyFunc();
    /// One tick.
    void run_laszy_func();

    /// Drops the steps that are left; a running step may do so too.
    void cancel();
    bool empty() const { return _steps.empty(); }

private:
    engine::Node& _owner;
    float _interval;
    std::deque<Step> _steps;
    int _cancellations = 0;
};

} // namespace tilvaro
