/*
 * Makes and solves puzzles with greater-than signs inside the boxes. Hole counts of 81 or more ask
 * for a board that the signs alone settle. Further methods work on whole boxes: they list or
 * filter fillings, check a box, and sort all fillings by the signs they show.
 */
#include "Generator/Variants/SudokuGT9.h"

#include <algorithm>

namespace tilvaro::SudokuGT9 {

void DLX::analyzeSudoku(CellView answer) {
    readSigns(answer, Reach::Boxes);
    // No groups: a box has up to 4,800 fillings, and searching by them is fifty times slower.
    applySigns();
}

std::optional<GeneratedPuzzle> DLX::generateIncompleteSudoku(int holes) {
    return holes >= CellCount ? generateWithoutGivens() : RelationCover::generateIncompleteSudoku(holes);
}

std::vector<GroupCover::Filling> DLX::getProbableNum(int box, CellView puzzle) const {
    return getProbableNums(boxRegions()[box], puzzle);
}

void DLX::addCellRow(int box, std::span<const Filling> fillings, CellView puzzle) {
    const Region cells = boxRegions()[box];
    const Cells nonePlaced(CellCount);
    const auto keepsGiven = [puzzle](Cell cell, int digit) {
        return puzzle[cell.bufferIndex()] == 0 || puzzle[cell.bufferIndex()] == digit;
    };
    // Position i of a filling belongs to cell i of the region; a filling that contradicts a given
    // gets no row.
    for (const Filling& filling : fillings)
        if (std::ranges::equal(cells, filling, keepsGiven))
            addLinkRow(cells, {&filling, 1}, nonePlaced);
}

// Returns true when the filled cells of the box differ and obey the rule; an empty box passes.
bool DLX::checkError(CellView grid, int box) const {
    DigitSet seen;
    const Region cells = boxRegions()[box];
    for (const Cell cell : cells) {
        const int digit = grid[cell.bufferIndex()];
        if (digit == 0)
            continue;
        if (seen.contains(digit) || !allowedByRule(grid, cell).contains(digit))
            return false;
        seen.insert(digit);
    }
    return true;
}

// Twelve pairs take two bits each, 1 when the first cell is greater and 2 otherwise. The ascending
// filling 1 to 9 gives 2 twelve times, which is 0xAAAAAA.
std::uint32_t DLX::getCombinationKey(std::span<const int> filling) {
    constexpr std::array<std::pair<int, int>, 12> Neighbours{
        {{0, 1}, {0, 3}, {1, 2}, {3, 6}, {3, 4}, {1, 4}, {4, 5}, {4, 7}, {6, 7}, {2, 5}, {7, 8}, {5, 8}}};
    std::uint32_t key = 0;
    for (const auto& [first, second] : Neighbours)
        key = key << 2U | (filling[second] < filling[first] ? 1U : 2U);
    return key;
}

DLX::CombinationMap DLX::getNumberCombination() {
    CombinationMap fillings;
    DigitOrder filling{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The start must be ascending, so that next_permutation visits all 9! = 362,880 orders before
    // found turns false.
    do {
        fillings[getCombinationKey(filling)].push_back(filling);
    } while (std::ranges::next_permutation(filling).found);
    return fillings;
}

} // namespace tilvaro::SudokuGT9
