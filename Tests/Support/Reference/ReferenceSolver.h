#pragma once

#include "Core/Grid/Grid.h"

#include <optional>
#include <random>
#include <vector>

/// A plain backtracking solver for standard puzzles. It shares no code with the game's solvers, which tests hold up
/// against it.
namespace tilvaro::reference {

struct Puzzle {
    Grid givens{};
    Grid answer{};
};

/// Counts no further than `limit`. Givens that clash have no solution.
int countSolutions(const Grid& givens, int limit = 2);

/// Some solution, if there is any.
std::optional<Grid> solve(const Grid& givens);

/// A puzzle with one answer from which no given can be taken.
Puzzle randomMinimalPuzzle(std::mt19937& random);

/// The same puzzles for the same seed, on every platform.
std::vector<Puzzle> randomMinimalPuzzles(int count, unsigned seed);

} // namespace tilvaro::reference
