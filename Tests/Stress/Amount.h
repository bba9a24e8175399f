#pragma once

#include <cstdlib>
#include <string>

namespace tilvaro::test {

/// How much a stress test does: a little by default, and as much as the environment variable says when run by hand.
inline int amount(const char* variable, int byDefault) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : byDefault;
}

} // namespace tilvaro::test
