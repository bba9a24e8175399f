/*
 * Answers the time from the injected clock while there is one, else from the steady clock.
 */
#include "Engine/Base/Clock.h"

#include <chrono>

namespace engine {
namespace {

// Not owned, so it must stay alive while set.
const Clock* injectedClock = nullptr;

} // namespace

void setClock(const Clock* clock) {
    injectedClock = clock;
}

double now() {
    if (injectedClock)
        return injectedClock->seconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace engine
