#pragma once

#include "Rules/LEDNumber.h"
#include "SudokuUI/SudokuLED/ISudokuItemLED.h"
#include "SudokuUI/Variants/VariantBoard.h"

namespace tilvaro {

/// The board whose clues are lit segments. The look must fill it with cells that are also `ISudokuItemLED`.
template <class Board>
class LEDBoard : public VariantBoard<Board, SudokuType::LED> {
public:
    /// One bit byte for each cell: the figure of the digit typed there, or else the cell's own segments.
    Bytes getCalcData() const override {
        Bytes figures;
        for (const Cell cell : AllCells) {
            ISudokuItem* item = this->getSudokuItem(cell);
            if (!item)
                return {};
            if (item->getSudokuItemMode() == SudokuItemMode::Notes)
                figures.push_back(0);
            else if (item->getSudokuItemType() != SudokuItemType::Given && item->getNumber() != 0)
                figures.push_back(LEDNumber::bitsOf(item->getNumber()));
            else
                figures.push_back(asFigure(*item).getOrgNumberBit());
        }
        return figures;
    }

protected:
    /// A faint figure of all segments marks a cell that is still to be filled.
    void showSudokuData() override {
        Board::showSudokuData();
        for (ISudokuItem* item : this->getAllSudokuItem())
            if (item)
                asFigure(*item).showItemBase(item->getSudokuItemType() != SudokuItemType::Given);
    }

private:
    static ISudokuItemLED& asFigure(ISudokuItem& item) { return dynamic_cast<ISudokuItemLED&>(item); }
};

} // namespace tilvaro
