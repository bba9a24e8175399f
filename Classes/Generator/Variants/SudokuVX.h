#pragma once

#include "Generator/Search/GroupCover.h"

namespace tilvaro::SudokuVX {

/// Neighbours whose answers add up to 5 or 10 are marked with that sum; unmarked neighbours are free. Cells joined by
/// marks form the groups.
class DLX : public GroupCover {
public:
    explicit DLX(const StopFlag& stop = {}) : GroupCover(stop) {}

    void analyzeSudoku(CellView answer) override;
};

} // namespace tilvaro::SudokuVX
