#pragma once

// The classic boards that mark single cells, or have a rule between neighbours.

#include "ClassicUI/SudokuUI/ISudokuLayerClassic.h"
#include "SudokuUI/Variants/MarkBoards.h"

#include <map>

namespace tilvaro {

/// A mark on one edge of each marked cell, which lights while its cell is selected.
class ParityBoardClassic : public ISudokuLayerClassic {
protected:
    void showSudokuData() override;
    std::vector<int> marksAt(Cell cell) const override;

    void lightCellMark(Cell cell, bool on) {
        if (const auto found = _marks.find(cell); found != _marks.end())
            lightMark(found->second, on);
    }

private:
    std::map<Cell, int> _marks;
};

/// A bar along the bottom of each odd cell.
class SudokuOddLayer : public OddBoard<ParityBoardClassic> {
public:
    void lightItem(Cell cell, bool on) override { lightCellMark(cell, on); }
};

/// A bar along the bottom of each even cell.
class SudokuEvenLayer : public EvenBoard<ParityBoardClassic> {
public:
    void lightItem(Cell cell, bool on) override { lightCellMark(cell, on); }
};

/// A bar along the left of each cell of the first kind, and along the top of each of the second, each kind lit in a
/// colour of its own.
class SudokuOddEvenLayer : public OddEvenBoard<ParityBoardClassic> {
public:
    void lightItem(Cell cell, bool on) override { lightCellMark(cell, on); }
};

/// A short bar across the gap between two neighbours whose digits follow each other.
class SudokuConsecutiveLayer : public ConsecutiveBoard<ISudokuLayerClassic> {
public:
    void lightRowFlag(Cell cell, bool on) override { lightBar(_rowBars, cell, on); }
    void lightColFlag(Cell cell, bool on) override { lightBar(_columnBars, cell, on); }

    /// By the cell to the left of a bar, or below it.
    using Bars = std::map<Cell, engine::DrawNode*>;
    const Bars& rowBars() const { return _rowBars; }
    const Bars& columnBars() const { return _columnBars; }

protected:
    void showSudokuData() override;

private:
    void createBars(Bars& bars, Step toNeighbour, engine::Size size);
    static void lightBar(const Bars& bars, Cell cell, bool on);

    Bars _rowBars;
    Bars _columnBars;
};

class SudokuNonConsecutiveLayer : public VariantBoard<ISudokuLayerClassic, SudokuType::NonConsecutive> {};

/// Frames the cells a knight's move away from the selected one, while the area is highlighted.
class SudokuAntiKnightLayer : public VariantBoard<ISudokuLayerClassic, SudokuType::AntiKnight> {
public:
    /// The frames that are shown, in the order of the knight's moves.
    std::vector<Cell> framedCells() const;

protected:
    void showArea(Cell cell) override;
    void hideSelection() override;
    void onCellsCreated() override;

private:
    std::array<engine::DrawNode*, KnightSteps.size()> _frames{};
    std::array<Cell, KnightSteps.size()> _framed{};
};

/// The masked cells show only a ring on their bases, and take no part in the selected area.
class Sudoku8Layer : public Sudoku8Board<ISudokuLayerClassic> {
protected:
    Region litArea(Cell cell) const override;
    void showSudokuData() override;

private:
    engine::DrawNode* _rings = nullptr;
};

} // namespace tilvaro
