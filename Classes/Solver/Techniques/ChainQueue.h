#pragma once

#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// A candidate that a chain search has shown true or false, given what it assumed of its start.
struct ChainNode {
    static constexpr int NoParent = -1;

    std::uint8_t x;
    std::uint8_t y;
    std::uint8_t digit;
    bool on;
    std::int16_t parent;

    constexpr Cell cell() const { return {x, y}; }
    constexpr Candidate candidate() const { return {cell(), digit}; }
};

/// The nodes of a breadth-first chain search in the order of their discovery; node 0 is the start.
class ChainQueue : public BoundedList<ChainNode, 2 * CellCount * GridSize> {
public:
    constexpr void add(Candidate candidate, bool on, int parent) {
        push_back({static_cast<std::uint8_t>(candidate.cell.x), static_cast<std::uint8_t>(candidate.cell.y),
                   static_cast<std::uint8_t>(candidate.digit), on, static_cast<std::int16_t>(parent)});
    }

    /// Calls `visit` with a node and then with each of its ancestors, up to `last` or else the start.
    template <class Visit>
    constexpr void walkBack(int node, Visit visit, int last = 0) const {
        for (; node >= last; node = (*this)[node].parent)
            visit((*this)[node]);
    }
};

/// Calls `follow` with each other holder of the digit that a link leads to, until it returns true. From a true
/// candidate these are all that it sees; from a false one, those with which it is alone in a unit. The row comes
/// first, then the column, then the box. Cells in `skipped` are passed over.
template <class Follow>
bool followUnitLinks(const CandidateModel& model, Candidate from, bool on, CellSet skipped, Follow follow) {
    CellSet open = (peersOf(from.cell) & model.holders(from.digit)) - skipped;
    if (open.empty())
        return false;
    for (const Unit unit : unitsOf(from.cell)) {
        const PositionSet positions = model.positions(unit, from.digit);
        if (!open.intersects(unit.cells()) || (!on && positions.size() != 2))
            continue;
        for (const int position : positions)
            if (const Cell cell = unit.cell(position); open.contains(cell) && follow(cell))
                return true;
        open -= unit.cells();
    }
    return false;
}

/// The other candidates of its own cell that a link leads to from a true or a false candidate.
inline DigitSet cellLinks(const CandidateModel& model, Candidate from, bool on) {
    return on || model.count(from.cell) == 2 ? model.candidates(from.cell).without(from.digit) : DigitSet{};
}

} // namespace tilvaro
