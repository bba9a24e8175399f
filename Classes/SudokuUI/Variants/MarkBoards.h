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

/// Marks on the edges between neighbours, of which the four around the selected cell light up with its area.
template <class Board, SudokuType Type>
class EdgeMarkBoard : public VariantBoard<Board, Type> {
public:
    /// The mark between the cell and the one to its right, if there is one.
    virtual void lightRowFlag(Cell cell, bool on) = 0;
    /// The mark between it and the one above it.
    virtual void lightColFlag(Cell cell, bool on) = 0;

protected:
    void showArea(Cell cell) override {
        Board::showArea(cell);
        lightMarksAround(cell);
    }

    void hideSelection() override {
        Board::hideSelection();
        lightMarksAround(NoCell);
    }

private:
    void lightMarksAround(Cell cell) {
        for (const auto& [center, on] : {std::pair{std::exchange(_litCell, cell), false}, std::pair{cell, true}}) {
            lightRowFlag(center, on);
            lightRowFlag({center.x - 1, center.y}, on);
            lightColFlag(center, on);
            lightColFlag({center.x, center.y - 1}, on);
        }
    }

    Cell _litCell = NoCell;
};

/// Bars between neighbours whose digits follow each other.
template <class Board>
class ConsecutiveBoard : public EdgeMarkBoard<Board, SudokuType::Consecutive>, public ISudokuConsecutiveLayer {};

/// Signs between neighbours tell which of the two digits is the greater.
template <class Board>
class InequalityBoard : public EdgeMarkBoard<Board, SudokuType::Inequality> {
public:
    /// A sign between a cell and its neighbour to the right or above it.
    struct Sign {
        Cell cell;
        Cell neighbour;
        /// Whether the cell's digit must be the greater.
        bool isGreater;
    };

    static constexpr int Above = 0;
    static constexpr int Right = 3;

    /// Each sign of the puzzle once, as the cell below or to the left of it holds it.
    std::vector<Sign> signs() const {
        std::vector<Sign> found;
        for (const Cell cell : AllCells)
            for (const int side : {Above, Right})
                if (const int sign = this->rules().signAt(cell, side); sign != 0)
                    found.push_back({cell, cell + SideSteps[side], sign > 0});
        return found;
    }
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
