#pragma once

#include <chrono>
#include <limits>
#include <stop_token>

namespace tilvaro {

/// Raised on the main thread when nobody waits for a request any more, and polled by every loop that serves it.
/// A default flag is never raised.
using StopFlag = std::stop_token;

/// The time that a recipe may spend, counted from construction. Unlike the frame clock it serves any thread.
class TimeBudget {
public:
    TimeBudget() = default;
    explicit TimeBudget(double seconds) : _allowed(seconds) {}

    bool isSpent() const { return std::chrono::steady_clock::now() - _start > _allowed; }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::chrono::duration<double> _allowed{std::numeric_limits<double>::infinity()};
};

} // namespace tilvaro
