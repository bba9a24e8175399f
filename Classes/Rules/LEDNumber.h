#pragma once

#include <cstdint>
#include <vector>

namespace tilvaro {

/// One cell of the LED variant: which segments of a seven-segment figure are lit, and the digit they stand for.
///
///      --0--       The bit byte carries segment i in bit i, and in bit 7 whether the figure is a whole digit.
///     3     5      In a puzzle, a byte with bit 7 is a given, any other a clue, and 0 an empty cell.
///      --1--
///     4     6
///      --2--
class LEDNumber {
public:
    static constexpr int SegmentCount = 7;
    static constexpr std::uint8_t WholeDigitBit = 0x80;

    /// The bit byte of the whole figure of `digit` (0..9).
    static std::uint8_t bitsOf(int digit);
    static LEDNumber fromBits(std::uint8_t numberBit);

    /// Whether the lit segments stand for a whole digit.
    bool isValid() const { return _bValid; }
    bool isLit(int segment) const { return (_numberBit >> segment & 1) != 0; }

    /// The digit shown, or -1.
    int getDstNumber() const { return _dstNumber; }
    std::uint8_t getNumberBit() const { return _numberBit; }

    /// Shows the figure of a digit 0..9. Any other value keeps the segments but takes their meaning away.
    void setDstNumber(int number);

    /// Lights the segments of a bit byte. With bit 7 set, the digit becomes the one with that figure, if any.
    void setDstNumberBit(std::uint8_t numberBit);
    void reset() { *this = {}; }

    /// Lights a segment (0..6) without making the figure a whole digit again.
    void restoreOneBit(int segment);

    /// Switches a segment off; false when it was dark. The figure is no longer a whole digit, unless `segment` is
    /// outside 0..6, which changes nothing.
    bool removeOneBit(int segment);

    /// Switches off the lit segment with the lowest number and returns that number, or -1 when all are dark.
    int removeOneBit();

    /// Switches off a lit segment at random; false when all are dark.
    bool removeRandomBit();

    /// The digits 1..9 whose figure contains every lit segment, ascending.
    std::vector<int> getProbableNumber() const;

private:
    void forgetDigit();

    bool _bValid = false;
    int _dstNumber = -1;
    std::uint8_t _numberBit = 0;
};

} // namespace tilvaro
