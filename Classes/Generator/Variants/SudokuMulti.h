#pragma once

#include "Core/Grid/SudokuHelper.h"
#include "Generator/Search/StandardCover.h"
#include "Rules/BoardLayout.h"

namespace tilvaro {

/// Two to five overlapping 9x9 grids, one after the other in `Cells`. A shared cell is read from the lowest grid that
/// holds it and written to all of them. A puzzle without answer has the count 0.
class MultiCover : public GridCover {
public:
    /// Moves the grids, whose number stays the same.
    void setSudokuPosition(std::vector<Cell> origins);

    bool isUnionNode(int grid, Cell cell) const;

    /// Some answer, if there is any.
    std::optional<Cells> getOneAnswer(CellView puzzle);

    /// Completes the grids one by one, each from the cells that it shares with those before it.
    std::optional<Cells> generateCompleteSudoku() override;

    /// Empties the same `holes` random positions in every grid. One grid alone just loses that many cells.
    void makeSudokuIncomplete(Cells& cells, int holes) override;

    /// `holes` counts for each grid. Where that is more than chance allows, every given that can go goes instead.
    std::optional<GeneratedPuzzle> generateIncompletedSudoku(int holes);

    // For building a matrix by hand, between `reset` and `dlx`. A shared cell's row meets the units of all its grids.

    using GridCover::addRow;

    /// Does nothing for a grid that the board lacks.
    void addRow(int grid, Cell cell, int digit);
    void addRow1(Cell cell, int digit) { addRow(0, cell, digit); }
    void addRow2(Cell cell, int digit) { addRow(1, cell, digit); }
    void addRow3(Cell cell, int digit) { addRow(2, cell, digit); }
    void addRow4(Cell cell, int digit) { addRow(3, cell, digit); }
    void addRow5(Cell cell, int digit) { addRow(4, cell, digit); }
    void addUnionRow(const _multi_union_node_& shared, int digit);

    static int getSudokuElemCount(CellView grid) { return countGivens(grid); }

    /// Ends with an empty line.
    void printSudoku(CellView cells) const override;

protected:
    /// The most holes that a grid gets at random, and how long after the start thinning must end.
    struct Recipe {
        int maxRandomHoles = 0;
        double seconds = std::numeric_limits<double>::infinity();
    };

    MultiCover(SudokuType type, const Recipe& recipe, const StopFlag& stop);

    const BoardLayout& layout() const { return _layout; }

    /// The grids in the order in which they are completed.
    virtual std::vector<int> completionOrder() const;

    /// May put further digits into a grid just before it is completed.
    virtual void prepareGrid(Cells& /*cells*/, int /*grid*/) const {}

    /// Writes a value, by its index in `Cells`, to every grid that holds the cell.
    void write(Cells& cells, int slot, int value) const;

    Found search(CellView puzzle, const Query& query) override;

private:
    void useLayout();
    bool completeGrid(Cells& cells, int grid);
    void copySharedCells(Cells& cells) const;

    BoardLayout _layout;
    Recipe _recipe;
    StandardCover _oneGrid;
    std::vector<std::vector<int>> _copies; ///< for each slot, all slots of its cell, the lowest first
};

namespace SudokuMulti2 {
class DLX : public MultiCover {
public:
    explicit DLX(const StopFlag& stop = {});

    using MultiCover::isUnionNode;

    /// Where grid 1 holds a cell of grid 0, if it does.
    std::optional<Cell> isUnionNode(Cell cell) const;

    /// Empties `holes` cells of grid 0, then as many more as grid 1 needs to have `holes` too.
    void makeSudokuIncomplete(Cells& cells, int holes) override;
};
} // namespace SudokuMulti2

namespace SudokuMulti3 {
class DLX : public MultiCover {
public:
    explicit DLX(const StopFlag& stop = {});
};
} // namespace SudokuMulti3

namespace SudokuMulti4 {
class DLX : public MultiCover {
public:
    explicit DLX(const StopFlag& stop = {});

protected:
    void prepareGrid(Cells& cells, int grid) const override;
};
} // namespace SudokuMulti4

namespace SudokuMulti5 {
class DLX : public MultiCover {
public:
    explicit DLX(const StopFlag& stop = {});

protected:
    /// The centre first: each outer grid then starts from a single box, which can always be completed.
    std::vector<int> completionOrder() const override { return {2, 0, 1, 3, 4}; }
};
} // namespace SudokuMulti5

} // namespace tilvaro
