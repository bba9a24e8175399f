#pragma once

#include "Generator/Variants/RelationCover.h"

#include <cstdint>
#include <map>

namespace tilvaro::SudokuGT9 {

/// The greater-than variant: a sign between every two neighbours of one box.
///
/// A filling of a box lists its digits in buffer order, x outer and y inner.
class DLX : public RelationCover {
public:
    using CombinationMap = std::map<std::uint32_t, std::vector<DigitOrder>>;

    explicit DLX(const StopFlag& stop = {}) : RelationCover(stop) {}

    void analyzeSudoku(CellView answer) override;

    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes) override;

    /// Every filling of a box that keeps its signs and its givens.
    std::vector<Filling> getProbableNum(int box, CellView puzzle) const;

    /// Adds a row for each of a box's fillings that keeps the givens, to a matrix built by hand.
    void addCellRow(int box, std::span<const Filling> fillings, CellView puzzle);

    using RelationCover::checkError;

    /// True when the digits in a box neither repeat nor break a sign.
    bool checkError(CellView grid, int box) const;

    /// A number that two fillings share exactly when they have the same twelve signs.
    static std::uint32_t getCombinationKey(std::span<const int> filling);

    /// All 362,880 fillings by their keys, each list in lexicographic order. Takes 13 MB.
    static CombinationMap getNumberCombination();
};

} // namespace tilvaro::SudokuGT9
