#pragma once

// The variants that mark single cells, or the edges between them.

#include "SudokuUI/Variants/VariantBoard.h"

namespace tilvaro {

template <class Board>
class OddBoard : public VariantBoard<Board, SudokuType::Odd>, public ISudokuOddLayer {
public:
    bool isOddItem(Cell cell) const override { return this->rules().isOddItem(cell); }
};

template <class Board>
class EvenBoard : public VariantBoard<Board, SudokuType::Even>, public ISudokuEvenLayer {
public:
    bool isEvenItem(Cell cell) const override { return this->rules().isEvenItem(cell); }
};

template <class Board>
class OddEvenBoard : public VariantBoard<Board, SudokuType::OddEven>, public ISudokuOddEvenLayer {
public:
    bool isOddItem(Cell cell) const override { return this->rules().isOddItem(cell); }
    bool isEvenItem(Cell cell) const override { return this->rules().isEvenItem(cell); }
};

/// The bars around the selected cell light up with its area.
template <class Board>
class ConsecutiveBoard : public VariantBoard<Board, SudokuType::Consecutive>, public ISudokuConsecutiveLayer {
public:
    /// The bar to the right of the cell, if there is one.
    virtual void lightRowFlag(Cell cell, bool on) = 0;
    /// The bar above it.
    virtual void lightColFlag(Cell cell, bool on) = 0;

    void selectArea(Cell cell) override {
        Board::selectArea(cell);
        if (this->isHighlightArea())
            lightBarsAround(cell);
    }

    void cancelSelect() override {
        Board::cancelSelect();
        lightBarsAround(NoCell);
    }

private:
    void lightBarsAround(Cell cell) {
        for (const auto& [center, on] : {std::pair{std::exchange(_litCell, cell), false}, std::pair{cell, true}}) {
            lightRowFlag(center, on);
            lightRowFlag({center.x - 1, center.y}, on);
            lightColFlag(center, on);
            lightColFlag({center.x, center.y - 1}, on);
        }
    }

    Cell _litCell = NoCell;
};

/// One cell of each row, column and box is masked: it stays empty and cannot be selected.
template <class Board>
class Sudoku8Board : public VariantBoard<Board, SudokuType::Sudoku8> {
public:
    void onItemClick(engine::Node* item) override {
        if (this->rules().isMasked(this->getItemPos(item)))
            this->cancelSelect();
        else
            Board::onItemClick(item);
    }
};

} // namespace tilvaro
