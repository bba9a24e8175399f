#pragma once

#include <random>

namespace engine {

/// The calling thread's own generator, seeded from the random device on first use. Tests may seed it again.
inline std::mt19937& randomGenerator() {
    thread_local std::mt19937 generator{std::random_device{}()};
    return generator;
}

/// Uniform in `low`..`high`, both included.
inline int randomInt(int low, int high) {
    return std::uniform_int_distribution(low, high)(randomGenerator());
}

/// Uniform from `low` up to `high`.
inline float randomFloat(float low, float high) {
    return std::uniform_real_distribution(low, high)(randomGenerator());
}

} // namespace engine
