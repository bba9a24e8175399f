#pragma once

#include "Generator/Search/Cells.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace tilvaro {

/// Counts the answers of a 9x9 puzzle under the plain rules, tens of times faster than the general exact cover.
/// Grading and training go through thousands of puzzles for each one they keep, so the plain rules earn their own
/// search.
///
/// The 81 cells, in buffer order, are three bands of three lines. One word holds where one digit may stand in one band:
///
///     bits  0  1  2 |  3  4  5 |  6  7  8      three cells of one line in one box are a triad;
///           9 10 11 | 12 13 14 | 15 16 17      the digit needs one triad in each line, each in another box
///          18 19 20 | 21 22 23 | 24 25 26
class BandSearch {
public:
    struct Options {
        int solutions = 2;                                               ///< stop after so many
        std::array<int, GridSize> digitOrder{1, 2, 3, 4, 5, 6, 7, 8, 9}; ///< in which guesses are made
        CellView preferred;                                              ///< an answer whose digits are guessed first
        std::optional<Placement> banned;                                 ///< of an empty cell
        std::span<const DigitSet> candidates; ///< what each cell is limited to, if there are limits
        std::int64_t guesses = std::numeric_limits<std::int64_t>::max(); ///< give up after so many
    };

    /// The number of answers, up to `options.solutions`. A value above 9 leaves the puzzle without answer.
    int count(CellView puzzle, const Options& options);
    int count(CellView puzzle) { return count(puzzle, Options()); }

    /// Whether the last count ran out of guesses, and so may be too low.
    bool gaveUp() const { return _guessesLeft < 0; }

    /// The last answer found.
    Cells solution() const;

private:
    static constexpr int Bands = 3;
    using Band = std::uint32_t;
    using Words = std::array<std::array<Band, GridSize>, Bands>; ///< [band][digit - 1]

    struct State {
        Words places;
        Words settled;                ///< `places` as last examined; a word that differs has news
        std::array<Band, Bands> open; ///< cells whose digit has not yet been taken from the other words
    };

    static bool load(State& state, CellView puzzle);
    template <int BandIndex>
    static bool settleBand(State& state, bool& changed);
    static bool placeNakedSingles(State& state, bool& changed);
    static bool propagate(State& state);
    static int fewestCandidates(const State& state);
    void descend(State& state, const Options& options);

    Words _solution{};
    int _found = 0;
    std::int64_t _guessesLeft = 0;
};

} // namespace tilvaro
