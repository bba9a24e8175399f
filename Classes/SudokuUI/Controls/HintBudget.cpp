/*
 * Earns back one hint for every 120 one-second ticks of a timer on the owner node. Both setters
 * end in restartTimer, which runs that timer only while the stock is below three and drops the
 * elapsed time once it is full.
 */
#include "SudokuUI/Controls/HintBudget.h"

#include "Engine/Scene/Node.h"

namespace tilvaro {

namespace {
constexpr std::string_view RefillTimer = "hint refill";
}

bool HintBudget::setHintCount(int count) {
    if (count < 0 || count > MaxHints)
        return false;
    _hintCount = count;
    restartTimer();
    return true;
}

bool HintBudget::setTimeCount(int seconds) {
    if (seconds < 0 || seconds > RefillSeconds)
        return false;
    _timeCount = seconds;
    restartTimer();
    return true;
}

void HintBudget::restartTimer() {
    if (isFull())
        _timeCount = 0;
    if (_owner && isFull())
        _owner->unschedule(RefillTimer);
    else if (_owner)
        _owner->schedule(RefillTimer, 1, [this](float) { tick(); });
    if (_changed)
        _changed();
}

void HintBudget::tick() {
    // A set time of 120 is accepted, so the test is not for equality: the next tick makes 121 and
    // still earns the hint.
    if (++_timeCount >= RefillSeconds) {
        _timeCount = 0;
        ++_hintCount;
    }
    if (isFull())
        _owner->unschedule(RefillTimer);
    _changed();
}

} // namespace tilvaro
