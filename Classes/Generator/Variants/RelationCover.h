#pragma once

#include "Generator/Search/Digging.h"
#include "Generator/Search/GroupCover.h"

namespace tilvaro {

/// A standard grid with greater-than signs between some neighbours.
class RelationCover : public GroupCover {
public:
    /// Four signs for each cell, towards its neighbours at `SideSteps`: 1 when the cell is the greater, -1 when the
    /// smaller, 0 when the pair is not marked.
    const Cells& getCells() const { return _signs; }

    int signAt(Cell cell, int side) const { return _signs[signIndex(cell, side)]; }

    /// The digits that the signs alone leave to a cell: it must clear all cells below it and leave room for all above.
    DigitSet candidatesAt(Cell cell) const { return at(_candidateLists, cell); }

    /// Removes all signs.
    void initData();

protected:
    /// The sides whose signs `eraseSign` counts through, 72 of each.
    static constexpr int Above = 0;
    static constexpr int Right = 3;
    static constexpr int PairsPerSide = GridSize * (GridSize - 1);

    enum class Reach { Boxes, Board };

    explicit RelationCover(const StopFlag& stop);

    /// Marks all neighbours of a complete grid that are within reach of each other.
    void readSigns(CellView answer, Reach reach);
    void eraseSign(int side, int pair);

    /// Makes the search follow the signs as they now stand, in groups of at most so many cells.
    void applySigns(int largestGroup = 1);

    /// Draws complete grids until the signs of one settle it on an empty board.
    std::optional<GeneratedPuzzle> generateWithoutGivens();

private:
    static int signIndex(Cell cell, int side) { return cell.bufferIndex() * static_cast<int>(SideSteps.size()) + side; }

    int countOrdered(Cell cell, int sign) const;

    Cells _signs;
    GridOf<DigitSet> _candidateLists{};
};

} // namespace tilvaro
