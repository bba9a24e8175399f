/*
 * Holds an LED figure as lit segments plus a bit that marks it as a whole digit. Setting a digit
 * or a bit byte establishes the digit; taking a segment away forgets it, and from then on only the
 * lit segments tell which digits are possible.
 */
#include "Rules/LEDNumber.h"

#include "Engine/Base/Random.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tilvaro {
namespace {

// The position is the digit, which lets `setDstNumberBit` find a digit from its bits.
constexpr std::array<std::uint8_t, 10> Figures{0xFD, 0xE0, 0xB7, 0xE7, 0xEA, 0xCF, 0xDF, 0xE1, 0xFF, 0xEF};
constexpr int DigitCount = Figures.size();

} // namespace

std::uint8_t LEDNumber::bitsOf(int digit) {
    // A digit outside 0 to 9 throws `std::out_of_range`.
    return Figures.at(digit);
}

LEDNumber LEDNumber::fromBits(std::uint8_t numberBit) {
    LEDNumber number;
    number.setDstNumberBit(numberBit);
    return number;
}

void LEDNumber::setDstNumber(int number) {
    _bValid = number >= 0 && number < DigitCount;
    _dstNumber = _bValid ? number : -1;
    // An invalid number leaves the lit segments unchanged.
    if (_bValid)
        _numberBit = bitsOf(number);
}

void LEDNumber::setDstNumberBit(std::uint8_t numberBit) {
    _numberBit = numberBit;
    _bValid = (numberBit & WholeDigitBit) != 0;
    if (!_bValid)
        _dstNumber = -1;
    else if (const auto* figure = std::ranges::find(Figures, numberBit); figure != Figures.end())
        _dstNumber = static_cast<int>(figure - Figures.begin());
}

void LEDNumber::restoreOneBit(int segment) {
    _numberBit |= 1U << segment;
}

bool LEDNumber::removeOneBit(int segment) {
    if (segment < 0 || segment >= SegmentCount)
        return false;
    forgetDigit();
    const bool wasLit = isLit(segment);
    _numberBit &= ~(1U << segment);
    return wasLit;
}

int LEDNumber::removeOneBit() {
    // The whole-digit bit must be gone before the search, or it could be taken for a segment. With
    // nothing lit the position found is out of range, and the result is -1.
    forgetDigit();
    const int lowest = std::countr_zero(_numberBit);
    return removeOneBit(lowest) ? lowest : -1;
}

bool LEDNumber::removeRandomBit() {
    forgetDigit();
    if (_numberBit == 0)
        return false;
    unsigned rest = _numberBit;
    // Each round clears the lowest lit bit: from 10110, one skip leaves 10100 and segment 2 is
    // removed.
    for (int skip = engine::randomInt(0, std::popcount(rest) - 1); skip > 0; --skip)
        rest &= rest - 1;
    return removeOneBit(std::countr_zero(rest));
}

std::vector<int> LEDNumber::getProbableNumber() const {
    std::vector<int> digits;
    for (int digit = 1; digit < DigitCount; ++digit)
        if ((_numberBit & ~bitsOf(digit)) == 0)
            digits.push_back(digit);
    return digits;
}

void LEDNumber::forgetDigit() {
    _bValid = false;
    _dstNumber = -1;
    _numberBit &= ~WholeDigitBit;
}

} // namespace tilvaro
