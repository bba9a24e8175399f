/*
 * Turns times, scores and digests into text, and gathers downloaded bytes. For a digest, the text
 * is padded to whole blocks, which are absorbed in order into one running state, and the state is
 * then written out as hexadecimal.
 */
#include "Core/Common/CommonFunc.h"

#include <array>
#include <bit>
#include <iomanip>
#include <sstream>

namespace tilvaro {
namespace {

constexpr std::size_t Md5BlockSize = 64;
using Md5State = std::array<std::uint32_t, 4>;

/// The text, a one bit, zeros, and its length in bits, making up whole blocks.
std::string md5Padded(std::string_view text) {
    std::string message(text);
    message += '\x80';
    // Zeros fill up to 8 bytes short of a block's end. A text of 3 bytes gets 52 zeros and makes
    // one block; one of 56 bytes has no room left for the length and makes two.
    while (message.size() % Md5BlockSize != Md5BlockSize - sizeof(std::uint64_t)) {
        message += '\0';
    }
    const std::uint64_t bits = std::uint64_t{text.size()} * 8;
    for (std::size_t i = 0; i < sizeof bits; ++i) {
        message += static_cast<char>(bits >> (8 * i));
    }
    return message;
}

/// The four rounds of RFC 1321.
void md5Absorb(Md5State& state, std::string_view block) {
    constexpr std::array Shifts{7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < Md5BlockSize; ++i) {
        // The cast to unsigned keeps bytes from 0x80 up from spreading their sign over the word.
        words[i / 4] |= std::uint32_t{static_cast<std::uint8_t>(block[i])} << (8 * (i % 4));
    }

    auto [a, b, c, d] = state;
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        const std::array mixes{(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        // Which word a step reads, modulo 16: step 17 is in round 1 and takes 5 * 17 + 1 = 86, so
        // word 6.
        const std::array picks{i, 5 * i + 1, 3 * i + 5, 7 * i};
        const auto sine = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
        const std::uint32_t sum = a + mixes[round] + sine + words[picks[round] % 16];
        // Moves d to a, c to d and b to c; `sum` has to be taken before this, as it needs the
        // former values.
        a = std::exchange(d, std::exchange(c, b));
        b += std::rotl(sum, Shifts[round * 4 + i % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

} // namespace

// An empty pattern is found at the start, so the replacement is put in front.
std::string CommonFunc::replaceString(std::string text, std::string_view pattern, std::string_view replacement) {
    const std::size_t position = text.find(pattern);
    return position == std::string::npos ? std::string() : text.replace(position, pattern.size(), replacement);
}

const std::string& CommonFunc::getEmptyString() {
    static const std::string empty;
    return empty;
}

std::string CommonFunc::formatTime(std::int64_t seconds) {
    std::ostringstream text;
    // The width holds for one number only and is set again each time. Hours do not wrap: 360000
    // seconds give "100:00:00".
    text << std::setfill('0') << std::setw(2) << seconds / 3600 << ':' << std::setw(2) << seconds / 60 % 60 << ':'
         << std::setw(2) << seconds % 60;
    return text.str();
}

std::string CommonFunc::formatScore(std::int64_t& score) {
    constexpr std::int64_t HighestScore = 999'999'999;
    constexpr int GroupSize = 3;
    score = std::min(score, HighestScore);

    std::string text = std::to_string(score);
    // Keeps a comma from following the minus sign: -123456 becomes "-123,456", not "-,123,456".
    const int firstDigit = score < 0 ? 1 : 0;
    for (int position = static_cast<int>(text.size()) - GroupSize; position > firstDigit; position -= GroupSize) {
        text.insert(position, ",");
    }
    return text;
}

std::string CommonFunc::md5String(std::string_view text) {
    Md5State state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    const std::string message = md5Padded(text);
    for (std::size_t start = 0; start < message.size(); start += Md5BlockSize) {
        md5Absorb(state, std::string_view(message).substr(start, Md5BlockSize));
    }

    std::ostringstream digest;
    digest << std::hex << std::setfill('0');
    for (const std::uint32_t word : state) {
        // The lowest byte comes first, so the word 0x67452301 is written as "01234567".
        for (int shift = 0; shift < 32; shift += 8) {
            digest << std::setw(2) << (word >> shift & 0xFF);
        }
    }
    return digest.str();
}

// Download libraries such as libcurl take a returned count other than the one they passed as a
// failure.
std::size_t WriteCallback(const void* data, std::size_t size, std::size_t count, std::string* out) {
    out->append(static_cast<const char*>(data), size * count);
    return size * count;
}

} // namespace tilvaro
