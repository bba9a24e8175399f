#pragma once

#include <chrono>
#include <optional>
#include <stop_token>

namespace tilvaro {

/// Raised on the main thread when nobody waits for a request any more, and polled by every loop that serves it.
/// A default flag is never raised.
using StopFlag = std::stop_token;

/// The time that a recipe may spend, counted from construction. Unlike the frame clock it serves any thread.
class TimeBudget {
public:
    /// No limit.
    TimeBudget() = default;
    explicit TimeBudget(double seconds) : _end(Clock::now() + Seconds(seconds)) {}

    bool isSpent() const { return _end && Clock::now() > *_end; }

private:
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    std::optional<std::chrono::time_point<Clock, Seconds>> _end;
};

} // namespace tilvaro
