#pragma once

#include "Core/Grid/SetIterator.h"

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

namespace tilvaro {

namespace detail {
// Baseline x86-64 has no instruction that counts bits, and the solver counts them in its innermost loops.
inline constexpr auto NineBitCounts = [] {
    std::array<std::uint8_t, 512> counts{};
    for (unsigned bits = 0; bits < counts.size(); ++bits)
        counts[bits] = static_cast<std::uint8_t>(std::popcount(bits));
    return counts;
}();
} // namespace detail

/// A set of the nine numbers from `First` on, one bit each. It iterates in ascending order.
template <int First>
class NineSet {
public:
    using Iterator = SetIterator<NineSet, int>;

    constexpr NineSet() = default;
    constexpr NineSet(std::initializer_list<int> members) {
        for (const int member : members)
            insert(member);
    }

    /// Bit 0 stands for `First`; bits above the ninth are dropped.
    static constexpr NineSet fromBits(unsigned bits) {
        NineSet set;
        set._bits = static_cast<std::uint16_t>(bits & AllBits);
        return set;
    }
    static constexpr NineSet all() { return fromBits(AllBits); }

    constexpr unsigned bits() const { return _bits; }
    constexpr bool empty() const { return _bits == 0; }
    constexpr int size() const { return detail::NineBitCounts[_bits & AllBits]; }
    constexpr bool contains(int member) const { return (_bits & bit(member)) != 0; }
    constexpr bool containsAll(NineSet other) const { return (other._bits & ~_bits) == 0; }
    constexpr bool intersects(NineSet other) const { return (_bits & other._bits) != 0; }

    /// The lowest and the highest member of a set that is not empty.
    constexpr int first() const { return First + std::countr_zero(_bits); }
    constexpr int last() const { return First + std::bit_width(_bits) - 1; }

    constexpr void insert(int member) { _bits |= bit(member); }
    constexpr void erase(int member) { _bits &= ~bit(member); }
    constexpr void eraseFirst() { _bits &= _bits - 1; }
    constexpr NineSet with(int member) const { return fromBits(_bits | bit(member)); }
    constexpr NineSet without(int member) const { return fromBits(_bits & ~bit(member)); }

    constexpr Iterator begin() const { return Iterator(*this); }
    constexpr Iterator end() const { return {}; }

    constexpr NineSet operator~() const { return fromBits(~bits()); }
    constexpr NineSet operator|(NineSet other) const { return fromBits(_bits | other._bits); }
    constexpr NineSet operator&(NineSet other) const { return fromBits(_bits & other._bits); }
    constexpr NineSet operator-(NineSet other) const { return fromBits(_bits & ~other.bits()); }
    constexpr NineSet& operator|=(NineSet other) { return *this = *this | other; }
    constexpr NineSet& operator&=(NineSet other) { return *this = *this & other; }
    constexpr NineSet& operator-=(NineSet other) { return *this = *this - other; }
    friend constexpr bool operator==(NineSet, NineSet) = default;

private:
    static constexpr unsigned AllBits = 0x1FF;
    static constexpr unsigned bit(int member) { return 1U << (member - First); }

    std::uint16_t _bits = 0;
};

/// Some of the digits 1..9.
using DigitSet = NineSet<1>;

/// Some of the positions 0..8 of a row, column or box.
using PositionSet = NineSet<0>;

} // namespace tilvaro
