/*
 * Counts the solutions of a 9x9 puzzle whose rules are sets of cells that bar equal or consecutive
 * digits from each other. For each digit, Run keeps the cells where it may stand, strikes places
 * until nothing changes, and then guesses. descend tries the guess in a copy of the state and goes
 * on in its own with that digit struck. Solutions, steps and the cut-short flag are shared by all
 * levels of one run, while the bans are only read.
 */
#include "Generator/Search/PairSearch.h"

#include "Core/Grid/Unit.h"

#include <algorithm>
#include <utility>

namespace tilvaro {

namespace {

/// By digit. The sets before 1 and after 9 stay empty, so that a digit's neighbours need no test.
using DigitPlaces = std::array<CellSet, GridSize + 2>;

// A placed cell leaves `open` but stays in the set of its digit and in no other, so tallies and
// unit checks take in placed cells too. Places only shrink along a branch, so a cell once in
// `guarding` can stay there.
struct State {
    DigitPlaces places;   ///< where a digit stands or still may
    DigitPlaces examined; ///< `places` when its units were last looked at
    DigitPlaces guarding; ///< cells that have been found to keep a digit from their neighbours
    CellSet open;
};

/// The cells that have at least one, two, three... candidates.
template <size_t Depth>
std::array<CellSet, Depth> tally(const State& state) {
    std::array<CellSet, Depth> atLeast;
    for (int digit = 1; digit <= GridSize; ++digit) {
        // Counting down lets a digit lift a cell by one level only. A cell with candidates 3 and 7
        // enters level 0 at 3 and level 1 at 7; counting up would carry it into level 2 at 7 as
        // well.
        for (size_t count = Depth - 1; count > 0; --count)
            atLeast[count] |= atLeast[count - 1] & state.places[digit];
        atLeast[0] |= state.places[digit];
    }
    return atLeast;
}

DigitSet candidatesAt(const State& state, Cell cell) {
    DigitSet digits;
    for (int digit = 1; digit <= GridSize; ++digit)
        if (state.places[digit].contains(cell))
            digits.insert(digit);
    return digits;
}

} // namespace

class PairSearch::Run {
public:
    Run(const PairSearch& rules, const GridCover::Query& query, const StopFlag& stop)
        : _rules(rules), _query(query), _stop(stop) {}

    GridCover::Found from(CellView puzzle) {
        State state{.open = CellSet::all()};
        std::fill_n(state.places.begin() + 1, GridSize, CellSet::all());
        // Copied before the ban and the givens, so that whatever they strike counts as lost and
        // gets its units examined.
        state.examined = state.places;
        if (const auto banned = _query.banned)
            state.places[banned->digit].erase(AllCells[banned->cell]);
        for (const Cell cell : AllCells) {
            const int digit = puzzle[cell.bufferIndex()];
            if (digit > GridSize || (digit > 0 && !place(state, cell, digit)))
                return {};
        }
        descend(state);
        return std::move(_found);
    }

private:
    /// False when the digit is no candidate there.
    bool place(State& state, Cell cell, int digit) const {
        if (!state.places[digit].contains(cell))
            return false;
        for (CellSet& places : state.places)
            places.erase(cell);
        state.places[digit] = state.places[digit].with(cell) - at(_rules._bans.equal, cell);
        state.places[digit - 1] -= at(_rules._bans.consecutive, cell);
        state.places[digit + 1] -= at(_rules._bans.consecutive, cell);
        state.open.erase(cell);
        return true;
    }

    bool placeNakedSingles(State& state) const {
        const auto [one, two] = tally<2>(state);
        const CellSet singles = state.open - two;
        if (one != CellSet::all())
            return false;
        // When two singles of one digit share a unit, placing the first strikes the second, and
        // place fails. A single struck by a different digit is passed over here, and the next
        // round finds its cell without candidates.
        for (int digit = 1; digit <= GridSize && !singles.empty(); ++digit)
            for (const Cell cell : state.places[digit] & singles)
                if (!place(state, cell, digit))
                    return false;
        return true;
    }

    /// Strikes what clashes with the digit wherever in the unit it ends up.
    void narrowAround(State& state, int digit, CellSet places) const {
        CellSet equal = CellSet::all();
        CellSet consecutive = CellSet::all();
        for (const Cell cell : places) {
            equal &= at(_rules._bans.equal, cell);
            // A place bars itself too, since a cell with the digit can't hold the one before or
            // after. If a row has only two places for 5, and these bar each other from consecutive
            // digits, both lose 4 and 6.
            consecutive &= at(_rules._bans.consecutive, cell).with(cell);
            if (equal.empty() && consecutive.empty())
                return;
        }
        state.places[digit] -= equal;
        state.places[digit - 1] -= consecutive;
        state.places[digit + 1] -= consecutive;
    }

    bool examineUnits(State& state, int digit) const {
        // Only a unit that lost a place since the last look can show something new. Whatever this
        // call strikes from the same digit makes it differ from `examined` again, which brings
        // another round.
        const CellSet lost = std::exchange(state.examined[digit], state.places[digit]) - state.places[digit];
        for (const Unit unit : AllUnits) {
            if (!lost.intersects(unit.cells()))
                continue;
            const CellSet places = state.places[digit] & unit.cells();
            if (places.empty())
                return false;
            if (!places.intersects(state.open))
                continue;
            if (places == CellSet::of(places.first()))
                place(state, places.first(), digit);
            else
                narrowAround(state, digit, places);
        }
        return true;
    }

    /// A cell that is left with nothing but a digit and those next to it keeps that digit from its neighbours.
    void guardNeighbours(State& state) const {
        for (int digit = 1; digit <= GridSize; ++digit) {
            // A cell left with 4, 5 and 6 guards 5, because a 5 beside it would bar all three.
            // This relies on bans that work both ways and on cells barred from consecutive digits
            // being barred from equal ones.
            CellSet guards = state.open - state.guarding[digit];
            for (int other = 1; other <= GridSize; ++other)
                if (std::abs(other - digit) > 1)
                    guards -= state.places[other];
            state.guarding[digit] |= guards;
            for (const Cell cell : guards)
                state.places[digit] -= at(_rules._bans.consecutive, cell);
        }
    }

    bool propagate(State& state) const {
        for (;;) {
            const CellSet wasOpen = state.open;
            if (!placeNakedSingles(state))
                return false;
            if (state.open != wasOpen)
                continue;
            if (_rules._bansConsecutive)
                guardNeighbours(state);
            // No single is left and no unit has news, so if no cell is open either, the grid is
            // complete and keeps the rules.
            if (state.places == state.examined)
                return true;
            for (int digit = 1; digit <= GridSize; ++digit)
                if (state.places[digit] != state.examined[digit] && !examineUnits(state, digit))
                    return false;
        }
    }

    static Cell fewestCandidates(const State& state) {
        // Level k, counted from 0, holds the cells with more than k candidates, so the first level
        // that an open cell misses marks the fewest.
        for (const CellSet atLeast : tally<GridSize>(state))
            if (const CellSet fewer = state.open - atLeast; !fewer.empty())
                return fewer.first();
        return state.open.first();
    }

    int guessAt(const State& state, Cell cell) const {
        const DigitSet digits = candidatesAt(state, cell);
        if (!_query.preferred.empty() && digits.contains(_query.preferred[cell.bufferIndex()]))
            return _query.preferred[cell.bufferIndex()];
        return _query.randomOrder ? randomMember(digits) : digits.first();
    }

    void record(const State& state) {
        ++_found.solutions;
        _found.last.resize(CellCount);
        for (int digit = 1; digit <= GridSize; ++digit)
            for (const Cell cell : state.places[digit])
                _found.last[cell.bufferIndex()] = digit;
    }

    void descend(State& state) {
        while (_found.solutions < _query.solutions && !_found.cutShort && propagate(state)) {
            if (state.open.empty()) {
                record(state);
                return;
            }
            // Set before the guess, so that the nested call returns at once and the levels above
            // unwind. The loop runs only while the flag is false, so a later pass can't reset it.
            _found.cutShort = ++_steps > _query.steps || _stop.stop_requested();

            // Either the digit stands here, or it does not.
            const Cell cell = fewestCandidates(state);
            const int digit = guessAt(state, cell);
            State guess = state;
            place(guess, cell, digit);
            descend(guess);
            // The loop goes on with the other half of the choice. No solution lies in both halves,
            // so none is counted twice.
            state.places[digit].erase(cell);
        }
    }

    const PairSearch& _rules;
    const GridCover::Query& _query;
    const StopFlag& _stop;
    GridCover::Found _found;
    std::int64_t _steps = 0;
};

PairSearch::PairSearch(const Bans& bans) : _bans(bans) {
    for (const Cell cell : AllCells) {
        // With the peers added, place and narrowAround cover the standard units through the same
        // sets as the variant's own bans.
        at(_bans.equal, cell) |= peersOf(cell);
        _bansConsecutive = _bansConsecutive || !at(bans.consecutive, cell).empty();
    }
}

GridCover::Found PairSearch::run(CellView puzzle, const GridCover::Query& query, const StopFlag& stop) const {
    return Run(*this, query, stop).from(puzzle);
}

} // namespace tilvaro
