#include "Generator/Search/BandSearch.h"

#include <algorithm>
#include <bit>

namespace tilvaro {

namespace {

using Band = std::uint32_t;

constexpr int BandCells = 27;
constexpr unsigned LinePatterns = 512;
constexpr Band Line = LinePatterns - 1;
constexpr Band Triad = 0b111;
constexpr Band WholeBand = (1U << BandCells) - 1;

/// Times a pattern of one line, gives that pattern in all three lines.
constexpr Band EveryLine = 1U | 1U << 9 | 1U << 18;

template <class Value, class Function>
constexpr auto tabulate(Function function) {
    std::array<Value, LinePatterns> table{};
    for (unsigned pattern = 0; pattern < LinePatterns; ++pattern)
        table[pattern] = static_cast<Value>(function(pattern));
    return table;
}

/// By the places in one line: which of its three triads hold one.
constexpr auto OccupiedTriads = tabulate<std::uint8_t>([](unsigned line) {
    unsigned triads = 0;
    for (int box = 0; box < BoxSize; ++box)
        if ((line >> BoxSize * box & Triad) != 0)
            triads |= 1U << box;
    return triads;
});

/// By the occupied triads of a band: the cells of those that belong to some choice of one triad for each line and box.
constexpr auto UsableCells = tabulate<Band>([](unsigned triads) {
    Band usable = 0;
    std::array boxOfLine{0, 1, 2};
    do {
        unsigned needed = 0;
        Band cells = 0;
        for (int line = 0; line < BoxSize; ++line) {
            const int triad = BoxSize * line + boxOfLine[line];
            needed |= 1U << triad;
            cells |= Triad << BoxSize * triad;
        }
        if ((triads & needed) == needed)
            usable |= cells;
    } while (std::next_permutation(boxOfLine.begin(), boxOfLine.end()));
    return usable;
});

/// By the three lines laid over each other: what is left to the other bands when a box has its digit in one cross line.
constexpr auto LeftToOtherBands = tabulate<Band>([](unsigned crossLines) {
    Band locked = 0;
    for (int box = 0; box < BoxSize; ++box)
        if (const Band inBox = crossLines & Triad << BoxSize * box; std::has_single_bit(inBox))
            locked |= inBox;
    return WholeBand & ~(locked * EveryLine);
});

/// By the places in one line: the only one, or none.
constexpr auto OnlyPlace = tabulate<std::uint16_t>([](unsigned line) { return std::has_single_bit(line) ? line : 0; });

/// By cell of a band: the other cells of its line and box.
constexpr auto BandPeers = [] {
    std::array<Band, BandCells> peers{};
    for (int cell = 0; cell < BandCells; ++cell) {
        const Band line = Line << cell / GridSize * GridSize;
        const Band box = (Triad << cell % GridSize / BoxSize * BoxSize) * EveryLine;
        peers[cell] = (line | box) & ~(1U << cell);
    }
    return peers;
}();

/// The cells that have at least one, two, three and four candidates.
struct Tally {
    Band one = 0;
    Band two = 0;
    Band three = 0;
    Band four = 0;

    explicit Tally(const std::array<Band, GridSize>& digits) {
#pragma GCC unroll 9
        for (const Band places : digits) {
            four |= three & places;
            three |= two & places;
            two |= one & places;
            one |= places;
        }
    }
};

} // namespace

int BandSearch::count(CellView puzzle, const Options& options) {
    _found = 0;
    _guessesLeft = options.guesses;
    State state;
    if (!load(state, puzzle))
        return 0;
    const auto strike = [&state](int cell, int digit) {
        state.places[cell / BandCells][digit - 1] &= ~(1U << cell % BandCells);
    };
    if (options.banned)
        strike(options.banned->cell, options.banned->digit);
    for (int cell = 0; cell < std::ssize(options.candidates); ++cell)
        for (const int digit : ~options.candidates[cell])
            strike(cell, digit);
    descend(state, options);
    return _found;
}

Cells BandSearch::solution() const {
    Cells cells(CellCount);
    for (int band = 0; band < Bands; ++band)
        for (int digit = 0; digit < GridSize; ++digit)
            for (Band places = _solution[band][digit]; places != 0; places &= places - 1)
                cells[BandCells * band + std::countr_zero(places)] = digit + 1;
    return cells;
}

/// False when givens clash within a band. A clash between bands shows when the first of them is settled.
bool BandSearch::load(State& state, CellView puzzle) {
    for (int band = 0; band < Bands; ++band) {
        std::array<Band, GridSize + 1> givens{};
        std::array<Band, GridSize + 1> seen{};
        for (int cell = 0; cell < BandCells; ++cell) {
            const int digit = std::max(puzzle[BandCells * band + cell], 0);
            if (digit > GridSize)
                return false;
            givens[digit] |= 1U << cell;
            seen[digit] |= BandPeers[cell];
        }
        state.open[band] = givens[0];
        for (int digit = 1; digit <= GridSize; ++digit) {
            if ((givens[digit] & seen[digit]) != 0)
                return false;
            state.places[band][digit - 1] = givens[digit] | (givens[0] & ~seen[digit]);
        }
    }
    // No word has all its bits set, so each is examined at least once.
    for (auto& band : state.settled)
        band.fill(~Band{0});
    return true;
}

/// Applies hidden singles and locked candidates to each word of the band that has news. False at a contradiction.
template <int BandIndex>
bool BandSearch::settleBand(State& state, bool& changed) {
    auto& words = state.places[BandIndex];
#pragma GCC unroll 9
    for (int digit = 0; digit < GridSize; ++digit) {
        Band places = words[digit];
        if (places == state.settled[BandIndex][digit])
            continue;
        changed = true;

        places &= UsableCells[(OccupiedTriads[places & Line] | OccupiedTriads[places >> 9 & Line] << 3 |
                               OccupiedTriads[places >> 18 & Line] << 6) &
                              Line];
        if (places == 0)
            return false;

        const Band left = LeftToOtherBands[(places | places >> 9 | places >> 18) & Line];
        state.places[(BandIndex + 1) % Bands][digit] &= left;
        state.places[(BandIndex + 2) % Bands][digit] &= left;

        const Band solved =
            OnlyPlace[places & Line] | OnlyPlace[places >> 9 & Line] << 9 | OnlyPlace[places >> 18 & Line] << 18;
        state.open[BandIndex] &= ~solved;
#pragma GCC unroll 9
        for (Band& word : words)
            word &= ~solved;
        words[digit] = state.settled[BandIndex][digit] = places;
    }
    return true;
}

/// False when a cell has no candidate left.
bool BandSearch::placeNakedSingles(State& state, bool& changed) {
    for (int band = 0; band < Bands; ++band) {
        const Tally tally(state.places[band]);
        if (tally.one != WholeBand)
            return false;
        const Band singles = state.open[band] & ~tally.two;
        if (singles == 0)
            continue;
        changed = true;
        for (Band& places : state.places[band])
            for (Band cells = places & singles; cells != 0; cells &= cells - 1)
                places &= ~BandPeers[std::countr_zero(cells)];
    }
    return true;
}

bool BandSearch::propagate(State& state) {
    for (bool changed = true; changed;) {
        changed = false;
        if (!settleBand<0>(state, changed) || !settleBand<1>(state, changed) || !settleBand<2>(state, changed))
            return false;
        if (!changed && !placeNakedSingles(state, changed))
            return false;
    }
    return true;
}

/// An open cell with two candidates, else one with three, else any; -1 when the grid is complete.
int BandSearch::fewestCandidates(const State& state) {
    int triple = -1;
    int any = -1;
    for (int band = 0; band < Bands; ++band) {
        const Band open = state.open[band];
        if (open == 0)
            continue;
        const auto firstOf = [band](Band cells) { return BandCells * band + std::countr_zero(cells); };
        const Tally tally(state.places[band]);
        if (const Band pairs = open & ~tally.three; pairs != 0)
            return firstOf(pairs);
        if (const Band triples = open & ~tally.four; triples != 0)
            triple = firstOf(triples);
        any = firstOf(open);
    }
    return triple >= 0 ? triple : any;
}

void BandSearch::descend(State& state, const Options& options) {
    while (_found < options.solutions && !gaveUp() && propagate(state)) {
        const int cell = fewestCandidates(state);
        if (cell < 0) {
            _solution = state.places;
            ++_found;
            return;
        }

        const int band = cell / BandCells;
        const Band bit = 1U << cell % BandCells;
        const auto fits = [&](int digit) { return (state.places[band][digit - 1] & bit) != 0; };
        const bool prefers = !options.preferred.empty() && fits(options.preferred[cell]);
        const int digit = prefers ? options.preferred[cell] : *std::ranges::find_if(options.digitOrder, fits);

        // Either the digit stands here, or it does not.
        --_guessesLeft;
        State guess = state;
        guess.places[band][digit - 1] &= ~BandPeers[cell % BandCells];
        descend(guess, options);
        state.places[band][digit - 1] &= ~bit;
    }
}

} // namespace tilvaro
