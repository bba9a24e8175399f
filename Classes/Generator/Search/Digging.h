#pragma once

#include "Generator/Search/Cells.h"

#include <array>
#include <span>
#include <vector>

namespace tilvaro {

using DigitOrder = std::array<int, GridSize>;

/// Uniform in 0..count - 1, from the calling thread's generator.
int randomBelow(int count);

/// One of the digits, of which there must be some.
int randomMember(DigitSet digits);

/// Puts the values in a uniformly random order.
void shuffleValues(std::span<int> values);

/// The digits 1..9 in a random order.
DigitOrder randomDigits();

/// The numbers 0..count - 1 in a random order.
std::vector<int> randomOrder(int count);

/// The cells of a square board, one row after the other from the bottom: the order of a thinning pass.
std::vector<int> rowByRow(int side = GridSize);

/// Empties `holes` of the cells that hold a digit, or all if there are fewer. Every choice is equally likely.
void digRandom(std::span<int> cells, int holes);

/// Fills empty cells from the answer, in the given order, until the puzzle has `givens` of them or the order ends.
void addGivens(GeneratedPuzzle& made, std::span<const int> order, int givens);

/// An empty 9x9 grid but for nine different digits, each at a random place in a box of its own.
Cells seedEachBox();

/// An empty 9x9 grid but for the digits in a random order up the first column.
Cells seedFirstColumn();

} // namespace tilvaro
