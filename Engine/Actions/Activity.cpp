#include "Engine/Actions/Activity.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Redraw.h"

#include <limits>

namespace engine {
namespace {

/// Durations are floats, so eighteen frames of 1/60 s fall a hair short of 0.3 s.
constexpr double Tolerance = 1e-6;

} // namespace

void Activity::run(const Action& action) {
    notePlanChange();
    _runs.push_back(std::make_shared<Run>(Run{{_node}, action, now()}));
}

void Activity::stopActions() {
    notePlanChange();
    for (const auto& run : std::exchange(_runs, {}))
        run->playback.stopped = true;
}

void Activity::schedule(std::string_view key, float interval, bool repeats, Node::TimerCallback callback) {
    notePlanChange();
    auto timer = std::make_shared<Timer>(Timer{std::string(key), interval, repeats, std::move(callback), now()});
    unschedule(timer->key);
    _timers.push_back(std::move(timer));
}

void Activity::unschedule(std::string_view key) {
    notePlanChange();
    const auto found = std::ranges::find(_timers, key, &Timer::key);
    if (found == _timers.end())
        return;
    const std::shared_ptr<Timer> timer = std::move(*found); // Its callback is destroyed only once the list is whole.
    timer->stopped = true;
    _timers.erase(found);
}

void Activity::unscheduleAll() {
    notePlanChange();
    for (const auto& timer : std::exchange(_timers, {}))
        timer->stopped = true;
}

bool Activity::isScheduled(std::string_view key) const {
    return std::ranges::find(_timers, key, &Timer::key) != _timers.end();
}

void Activity::advance(const Frame& frame) {
    const auto advanceEach = [&](const auto& entries) {
        for (const auto& entry : entries) {
            // Only the part of the frame since the start counts; what began during this update waits for the next.
            const double elapsed = std::min(frame.elapsed, frame.time - entry->startTime);
            if (elapsed > 0 && _node.isRunning())
                advance(*entry, elapsed);
        }
    };
    advanceEach(std::vector(_runs));
    advanceEach(std::vector(_timers));
}

double Activity::nextDue(double lastUpdate) const {
    if (!_runs.empty())
        return -std::numeric_limits<double>::infinity();
    double due = std::numeric_limits<double>::infinity();
    // What `advance` counts for a timer: the time since its start, or since the latest update if that came later.
    for (const auto& timer : _timers)
        if (!timer->stopped)
            due = std::min(due, std::max(lastUpdate, timer->startTime) + timer->interval - timer->phase - Tolerance);
    return due;
}

void Activity::advance(Run& run, double elapsed) {
    if (run.playback.stopped)
        return;
    redraw::request(); // Whatever the action does, it is taken to show.
    if (!run.step)
        run.step = run.action.start(run.playback);
    run.elapsed += elapsed;
    const bool finished = run.elapsed + Tolerance >= run.action.duration;
    run.step(finished ? run.action.duration : run.elapsed);
    if (finished)
        std::erase_if(_runs, [&run](const auto& other) { return other.get() == &run; });
}

void Activity::advance(Timer& timer, double elapsed) {
    timer.phase += elapsed;
    timer.sinceFired += elapsed;
    if (timer.stopped || timer.phase + Tolerance < timer.interval)
        return;
    timer.phase = timer.interval > 0 ? std::fmod(timer.phase + Tolerance, timer.interval) - Tolerance : 0;
    if (!timer.repeats)
        unschedule(timer.key);
    timer.callback(static_cast<float>(std::exchange(timer.sinceFired, 0)));
}

} // namespace engine
