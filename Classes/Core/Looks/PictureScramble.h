#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

// The stored form of the paper look's own pictures. The asset build writes it with these functions and the paper
// texture manager reads it with them, so both always agree. Header only, so that the build's tool needs no layer.

namespace tilvaro::picture_scramble {

/// What a stored picture begins with in place of the PNG signature.
inline constexpr std::array<std::uint8_t, 8> StoredMark{'c', 'o', 'm', 'p', 'r', 'e', 's', 's'};
inline constexpr std::array<std::uint8_t, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

/// Turns every byte from the ninth on with a key that depends only on the byte's place, so that doing it again gives
/// the bytes back, and writes `StoredMark` over the first eight. The length stays.
inline void scramble(std::span<std::uint8_t> bytes) {
    // A xorshift stream: each byte takes the low byte of the next state.
    std::uint32_t state = 0x7f4a7c15;
    for (std::size_t i = StoredMark.size(); i < bytes.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] ^= static_cast<std::uint8_t>(state);
    }
    std::ranges::copy(StoredMark.begin(), StoredMark.begin() + std::min(bytes.size(), StoredMark.size()),
                      bytes.begin());
}

/// The PNG bytes of a stored picture, whatever its first eight bytes hold.
inline void unscramble(std::span<std::uint8_t> bytes) {
    scramble(bytes);
    std::ranges::copy(PngSignature.begin(), PngSignature.begin() + std::min(bytes.size(), PngSignature.size()),
                      bytes.begin());
}

} // namespace tilvaro::picture_scramble
