#pragma once

#include "SudokuUI/SudokuRing/RingBoard.h"

namespace tilvaro {

/// A ring board whose disc a shader shades by what its cells show, over a look's board base. The shading follows the
/// cells' flags and their blink, which the cells report; the current cell is shown by the shading alone. A look
/// derives from this, hands its shader the cells' states and draws the hub.
template <class Board>
class ShadedRingBoard : public RingBoard<Board> {
public:
    using RingBoard<Board>::RingBoard;

protected:
    /// Hands the shader what each cell shows now; nothing before the disc is drawn.
    virtual void shadeCells() = 0;

    /// Shows the hub, but no mark beside the shading.
    void showCurItemMark(const ISudokuItem& item) override { this->showHub(&item); }

    /// Puts a new cell in its place on the disc, and lets its flags and its blink shade the disc again.
    template <class Item>
    void placeCell(Item& item, Cell cell) {
        item.setCoordinate(cell);
        item.setRenderUpdateCallback([this](engine::Node*) { shadeCells(); });
    }
};

} // namespace tilvaro
