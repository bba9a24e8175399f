#pragma once

// The variants whose cells cover more than one 9x9 grid.

#include "SudokuUI/Variants/VariantBoard.h"

namespace tilvaro {

/// Two to five overlapping grids, laid out by the type that the board is given.
template <std::derived_from<ISudokuLayer> Board>
class MultiBoard : public Board, public IMultiSudokuLayer {
public:
    SudokuType getSudokuType() const override { return this->storedType(); }

    void onItemClick(engine::Node* item) override { this->selectItem(this->getItemPos(item)); }

protected:
    void showArea(Cell cell) override {
        Board::showArea(cell);
        if (this->layout().contains(cell))
            for (const Cell address : this->layout().addressesOf(cell))
                lightUpFrame(this->layout().gridOf(address), true);
    }

    void hideSelection() override {
        Board::hideSelection();
        for (int grid = 0; grid < this->layout().gridCount(); ++grid)
            lightUpFrame(grid, false);
    }
};

template <class Board>
class WindMillBoard : public VariantBoard<Board, SudokuType::WindMill> {
public:
    void onItemClick(engine::Node* item) override { this->selectItem(this->getItemPos(item)); }

    // The calculator does not serve this variant.
    Bytes getCalcData() const override { return {}; }
    bool setCalcData(ByteView /*answer*/) override { return false; }
};

} // namespace tilvaro
