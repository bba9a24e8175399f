/*
 * Runs the queued steps in order, one per timer tick, and puts an unfinished step back at the
 * front so the next tick retries it.
 */
#include "SudokuUI/StepQueue.h"

#include "Engine/Scene/Node.h"

namespace tilvaro {

namespace {
constexpr std::string_view StepTimer = "run_laszy_func";
}

void StepQueue::runLaszyFunc() {
    _owner.schedule(StepTimer, _interval, [this](float) { run_laszy_func(); });
}

void StepQueue::run_laszy_func() {
    if (!_steps.empty()) {
        // The step runs outside the queue, which it may empty.
        Step step = std::move(_steps.front());
        _steps.pop_front();
        const int cancellations = _cancellations;
        // A running step that calls `cancel` raises the count, so it is not queued again.
        if (!step() && cancellations == _cancellations)
            _steps.push_front(std::move(step));
    }
    if (_steps.empty())
        _owner.unschedule(StepTimer);
}

void StepQueue::cancel() {
    ++_cancellations;
    _steps.clear();
    _owner.unschedule(StepTimer);
}

} // namespace tilvaro
