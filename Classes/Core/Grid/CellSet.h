/*
 * Packs the 81 cells into two words, with a cell's bufferIndex as its bit number: 0 to 63 in the
 * low word, 64 to 80 in the high one. Set operations work on both words at once, and single-cell
 * methods go through a one-cell set from of(). The spare high bits must stay zero, or size and
 * equality would go wrong.
 */
#pragma once

#include "Core/Grid/Cell.h"
#include "Core/Grid/SetIterator.h"

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace tilvaro {

/// A set of cells of a 9x9 grid, one bit each. It iterates in buffer order: x outer, y inner.
class CellSet {
public:
    using Iterator = SetIterator<CellSet, Cell>;

    constexpr CellSet() = default;
    constexpr CellSet(std::initializer_list<Cell> cells) {
        for (const Cell cell : cells)
            insert(cell);
    }

    // The high word gets 81 - 64 = 17 ones. To complement a set, subtract it from all(), which
    // leaves the spare bits zero.
    static constexpr CellSet all() { return fromWords(~Word{0}, (Word{1} << (CellCount - WordBits)) - 1); }
    static constexpr CellSet of(Cell cell) {
        // The cell must be on the grid: (7, 1) is bit 64, the lowest of the high word, but (0, 9)
        // would pass for (1, 0) with bit 9.
        const int bit = cell.bufferIndex();
        return bit < WordBits ? fromWords(Word{1} << bit, 0) : fromWords(0, Word{1} << (bit - WordBits));
    }

    constexpr bool empty() const { return (_low | _high) == 0; }
    constexpr int size() const { return std::popcount(_low) + std::popcount(_high); }
    constexpr bool contains(Cell cell) const { return intersects(of(cell)); }
    constexpr bool containsAll(CellSet other) const { return (other - *this).empty(); }
    constexpr bool intersects(CellSet other) const { return !(*this & other).empty(); }

    /// The first cell of a set that is not empty.
    constexpr Cell first() const {
        // An empty set would give 64 + 64 = 128, beyond the end of AllCells.
        return AllCells[_low != 0 ? std::countr_zero(_low) : WordBits + std::countr_zero(_high)];
    }

    constexpr void insert(Cell cell) { *this |= of(cell); }
    constexpr void erase(Cell cell) { *this -= of(cell); }
    // Removes the cell that first() returns. Subtracting 1 flips the lowest set bit and the zeros
    // below it, so the AND clears just that bit: 1100 and 1011 give 1000. An empty set stays
    // empty.
    constexpr void eraseFirst() {
        if (_low != 0)
            _low &= _low - 1;
        else
            _high &= _high - 1;
    }
    constexpr CellSet with(Cell cell) const { return *this | of(cell); }
    constexpr CellSet without(Cell cell) const { return *this - of(cell); }

    constexpr Iterator begin() const;
    constexpr Iterator end() const;

    constexpr CellSet operator|(CellSet other) const { return fromWords(_low | other._low, _high | other._high); }
    constexpr CellSet operator&(CellSet other) const { return fromWords(_low & other._low, _high & other._high); }
    constexpr CellSet operator-(CellSet other) const { return fromWords(_low & ~other._low, _high & ~other._high); }
    constexpr CellSet& operator|=(CellSet other) { return *this = *this | other; }
    constexpr CellSet& operator&=(CellSet other) { return *this = *this & other; }
    constexpr CellSet& operator-=(CellSet other) { return *this = *this - other; }
    friend constexpr bool operator==(CellSet, CellSet) = default;

private:
    using Word = std::uint64_t;
    static constexpr int WordBits = 64;

    static constexpr CellSet fromWords(Word low, Word high) {
        CellSet set;
        set._low = low;
        set._high = high;
        return set;
    }

    Word _low = 0;
    Word _high = 0;
};

constexpr CellSet::Iterator CellSet::begin() const {
    return Iterator(*this);
}

// The end does not depend on the set: it is a default-constructed iterator.
constexpr CellSet::Iterator CellSet::end() const {
    return {};
}

} // namespace tilvaro
