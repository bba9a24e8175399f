/*
 * Supplies the random choices behind seeds and puzzles: draws, shuffles, digging holes and
 * refilling them. Nearly all of it rests on `pickFirst`, which shuffles only as far as it must,
 * and on the generator of the calling thread.
 */
#include "Generator/Search/Digging.h"

#include "Engine/Base/Random.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace tilvaro {

namespace {

/// Scales a 32-bit draw, which for counts as small as ours is even to one part in ten million.
int drawBelow(std::mt19937& generator, int count) {
    // The product needs 64 bits, and its upper half is always below `count`: a draw of 2147483648
    // with count 9 gives 4.
    return static_cast<int>((std::uint64_t{generator()} * static_cast<std::uint64_t>(count)) >>
                            std::mt19937::word_size);
}

/// Moves a random choice of `count` values to the front.
void pickFirst(std::span<int> values, int count) {
    std::mt19937& generator = engine::randomGenerator();
    const int size = static_cast<int>(values.size());
    // Slots before `i` are final, so each draw covers only the rest: two out of five values draw
    // from 5, then from 4.
    for (int i = 0; i < count; ++i)
        std::swap(values[i], values[i + drawBelow(generator, size - i)]);
}

} // namespace

int randomBelow(int count) {
    return drawBelow(engine::randomGenerator(), count);
}

int randomMember(DigitSet digits) {
    return digits.size() == 1 ? digits.first() : *std::next(digits.begin(), randomBelow(digits.size()));
}

void shuffleValues(std::span<int> values) {
    // The last value has no choice left, and an empty span gives -1, for which the loop does not
    // run.
    pickFirst(values, static_cast<int>(values.size()) - 1);
}

DigitOrder randomDigits() {
    DigitOrder digits;
    std::iota(digits.begin(), digits.end(), 1);
    shuffleValues(digits);
    return digits;
}

std::vector<int> randomOrder(int count) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    shuffleValues(order);
    return order;
}

std::vector<int> rowByRow(int side) {
    std::vector<int> order;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            order.push_back(side * x + y);
    return order;
}

void digRandom(std::span<int> cells, int holes) {
    std::vector<int> filled(cells.size());
    int count = 0;
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        // Written for empty cells too, but `count` then stays, so the next index overwrites it:
        // cells 5, 0, 7 leave 0 and 2 in front.
        filled[count] = cell;
        count += cells[cell] > 0 ? 1 : 0;
    }
    const std::span choice = std::span(filled).first(count);
    holes = std::clamp(holes, 0, count);

    // Sparse puzzles take many tries, and for them it is quicker to draw the cells that stay.
    const bool drawKept = count - holes < holes;
    pickFirst(choice, drawKept ? count - holes : holes);
    for (const int cell : drawKept ? choice.last(holes) : choice.first(holes))
        cells[cell] = 0;
}

void addGivens(GeneratedPuzzle& made, std::span<const int> order, int givens) {
    // Zero or negative when the puzzle has enough givens, and then nothing is filled.
    int missing = givens - countGivens(made.puzzle);
    for (const int cell : order) {
        if (missing > 0 && made.puzzle[cell] == 0) {
            made.puzzle[cell] = made.answer[cell];
            --missing;
        }
    }
}

Cells seedEachBox() {
    Cells seed(CellCount);
    const DigitOrder digits = randomDigits();
    for (int box = 0; box < GridSize; ++box)
        seed[Cell::inBox(box, randomBelow(GridSize)).bufferIndex()] = digits[box];
    return seed;
}

Cells seedFirstColumn() {
    Cells seed(CellCount);
    // Cell (0, y) is element y, so the first nine elements are the first column.
    std::ranges::copy(randomDigits(), seed.begin());
    return seed;
}

} // namespace tilvaro
