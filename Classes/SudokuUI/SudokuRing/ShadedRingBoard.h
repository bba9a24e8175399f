#pragma once

#include "SudokuUI/SudokuRing/RingBoard.h"

namespace tilvaro {

/// A ring board whose disc a shader shades by what its cells show, over a look's board base. The shading follows the
/// selection, the picked digit, a drag and a blink; the current cell is shown by the shading alone. A look derives
/// from this, hands its shader the cells' states and draws the hub.
template <class Board>
class ShadedRingBoard : public RingBoard<Board> {
public:
    using RingBoard<Board>::RingBoard;

    void onItemMoveIn(engine::Node* item) override {
        RingBoard<Board>::onItemMoveIn(item);
        shadeCells();
    }

    void selectNumber(int digit, bool force) override {
        RingBoard<Board>::selectNumber(digit, force);
        shadeCells();
    }

    void selectCurItem(Cell cell) override {
        if (ISudokuItem* item = this->getSudokuItem(cell))
            item->setCurItem(true);
        shadeCells();
    }

    void cancelSelect() override {
        RingBoard<Board>::cancelSelect();
        shadeCells();
    }

protected:
    /// Hands the shader what each cell shows now; nothing before the disc is drawn.
    virtual void shadeCells() = 0;

    /// Puts a new cell in its place on the disc, and lets its blink shade the disc again.
    template <class Item>
    void placeCell(Item& item, Cell cell) {
        item.setCoordinate(cell);
        item.setRenderUpdateCallback([this](engine::Node*) { shadeCells(); });
    }
};

} // namespace tilvaro
