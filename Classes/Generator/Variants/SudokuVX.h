#pragma once

#include "Generator/Search/GroupCover.h"
#include "Generator/Search/StandardCover.h"

namespace tilvaro::SudokuVX {

/// Neighbours whose answers add up to 5 or 10 are marked with that sum; unmarked neighbours are free. Cells joined by
/// marks form the groups.
class DLX : public GroupCover {
public:
    explicit DLX(const StopFlag& stop = {}) : GroupCover(stop) {}

    void analyzeSudoku(CellView answer) override;

    /// Knows the standard rules only, and tries the digits in a random order.
    SudokuAnswer getSudokuAnswer(CellView puzzle, AnswerSearch kind = AnswerSearch::Counted) override {
        return _standard.getSudokuAnswer(puzzle, kind);
    }
    void random19() { _standard.random19(); }

    /// Adds a row for each filling of a group whose cells are all empty, to a matrix built by hand.
    void addVXRow(const Group& group, std::span<const Filling> fillings) {
        addLinkRow(group, fillings, Cells(CellCount));
    }

private:
    StandardCover _standard;
};

} // namespace tilvaro::SudokuVX
