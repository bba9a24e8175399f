#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// The seam between libFuzzer (Entry.cpp) and a target, which runs with the engine started.
namespace tilvaro::fuzz {

void nextFrame();

// Each target defines these two.

/// Must survive any bytes.
void feed(std::span<const std::uint8_t> input);

/// Sound inputs to start from.
std::vector<std::vector<std::uint8_t>> seeds();

} // namespace tilvaro::fuzz
