#pragma once

#include "Generator/Search/GroupCover.h"

namespace tilvaro::SudokuConsecutive {

/// Neighbours differ by 1 exactly where a bar lies between them. Cells joined by bars form the groups.
class DLX : public GroupCover {
public:
    explicit DLX(const StopFlag& stop = {}) : GroupCover(stop) {}

    void analyzeSudoku(CellView answer) override;

    /// Leaves at least one given: without any, swapping each digit d for 10 - d would fit the same bars.
    std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes) override;
};

} // namespace tilvaro::SudokuConsecutive
