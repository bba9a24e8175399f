#pragma once

namespace engine {

/// A source of monotonic time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
};

/// Replaces the system's clock, as tests do to step time by hand; null brings it back.
void setClock(const Clock* clock);

/// The time of the frame loop in seconds, from an arbitrary start. For the main thread.
double now();

} // namespace engine
