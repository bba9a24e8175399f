/*
 * Solves standard grids by backtracking and builds random minimal puzzles on top of that. A Search
 * enters the givens into masks of used digits per column, row and box; `count` then fills the
 * empty cells until it reaches its limit, and `solve` reads the grid left behind. A puzzle starts
 * as a random full answer and loses each given that it can spare while the solution stays unique.
 */
#include "Tests/Support/Reference/ReferenceSolver.h"

#include <bit>
#include <numeric>

namespace tilvaro::reference {
namespace {

constexpr unsigned AllDigits = 0b11'1111'1110;

/// Fills the empty cell with the fewest choices first. Digit d is bit d of a mask.
class Search {
public:
    explicit Search(const Grid& givens) {
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                const Place place{x, y, x / 3 * 3 + y / 3};
                if (givens[x][y] == 0) {
                    _empty.push_back(place);
                    continue;
                }
                // This test has to precede the toggle: for a digit met a second time, the
                // exclusive or would clear its bit instead of setting it.
                _clash |= (choices(place) & (1U << givens[x][y])) == 0;
                toggle(place, givens[x][y]);
            }
        }
    }

    int count(int limit) { return _clash ? 0 : fill(0, limit); }

    /// The last solution, when `count` stopped at its limit.
    const Grid& grid() const { return _grid; }

private:
    struct Place {
        int x;
        int y;
        int box;
    };

    unsigned choices(Place place) const {
        return AllDigits & ~(_columns[place.x] | _rows[place.y] | _boxes[place.box]);
    }

    // Places a digit and, called again, takes it back, but only in the masks. The grid keeps the
    // digit, so a solution is still there once the search has unwound.
    void toggle(Place place, int digit) {
        _grid[place.x][place.y] = digit;
        _columns[place.x] ^= 1U << digit;
        _rows[place.y] ^= 1U << digit;
        _boxes[place.box] ^= 1U << digit;
    }

    int fill(size_t filled, int limit) {
        if (filled == _empty.size())
            return 1;
        size_t best = filled;
        int fewest = 10;
        for (size_t i = filled; i < _empty.size() && fewest > 1; ++i) {
            if (const int count = DigitSet::fromBits(choices(_empty[i]) >> 1).size(); count < fewest) {
                fewest = count;
                best = i;
            }
        }
        // Places from `filled` on are still open. Deeper levels reorder only those behind this
        // one, so nothing has to be swapped back.
        std::swap(_empty[filled], _empty[best]);

        const Place place = _empty[filled];
        int found = 0;
        // With `limit - found` handed down, all levels stop at the limit before another digit can
        // overwrite the solution in the grid.
        for (unsigned rest = choices(place); rest != 0 && found < limit; rest &= rest - 1) {
            toggle(place, std::countr_zero(rest));
            found += fill(filled + 1, limit - found);
            toggle(place, std::countr_zero(rest));
        }
        return found;
    }

    Grid _grid{};
    std::array<unsigned, 9> _columns{};
    std::array<unsigned, 9> _rows{};
    std::array<unsigned, 9> _boxes{};
    std::vector<Place> _empty;
    bool _clash = false;
};

/// 0..Count-1 in a random order. `std::shuffle` would differ between standard libraries.
template <int Count>
std::array<int, Count> shuffled(std::mt19937& random) {
    std::array<int, Count> order{};
    std::iota(order.begin(), order.end(), 0);
    for (unsigned i = Count - 1; i > 0; --i)
        std::swap(order[i], order[random() % (i + 1)]);
    return order;
}

/// The three boxes of a diagonal do not see each other, and whatever they hold can be completed.
Grid randomAnswer(std::mt19937& random) {
    Grid grid{};
    for (int corner = 0; corner < 9; corner += 3) {
        const auto digits = shuffled<9>(random);
        for (int i = 0; i < 9; ++i)
            grid[corner + i / 3][corner + i % 3] = digits[i] + 1;
    }
    return solve(grid).value();
}

} // namespace

int countSolutions(const Grid& givens, int limit) {
    return Search(givens).count(limit);
}

std::optional<Grid> solve(const Grid& givens) {
    Search search(givens);
    return search.count(1) == 1 ? std::optional(search.grid()) : std::nullopt;
}

Puzzle randomMinimalPuzzle(std::mt19937& random) {
    const Grid answer = randomAnswer(random);
    Grid givens = answer;
    // One pass is enough: a given that could not be spared stays necessary, as taking others away
    // can only add solutions.
    for (const int index : shuffled<81>(random)) {
        int& given = givens[index / 9][index % 9];
        given = 0;
        if (countSolutions(givens) > 1)
            given = answer[index / 9][index % 9];
    }
    return {givens, answer};
}

std::vector<Puzzle> randomMinimalPuzzles(int count, unsigned seed) {
    // One generator runs through all the puzzles, so a smaller count gives the first puzzles of a
    // larger one.
    std::mt19937 random(seed);
    std::vector<Puzzle> puzzles(count);
    for (Puzzle& puzzle : puzzles)
        puzzle = randomMinimalPuzzle(random);
    return puzzles;
}

} // namespace tilvaro::reference
