#pragma once

// The modern boards that mark cells, or have a rule between cells.

#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "SudokuUI/Variants/MarkBoards.h"

namespace tilvaro {

/// The base of the boards that show their marks by the colours of the tiles.
class ParityBoardModern : public ISudokuLayerModern {
protected:
    void showSudokuData() override;
};

class SudokuOddLayerModern : public OddBoard<ParityBoardModern> {};

class SudokuEvenLayerModern : public EvenBoard<ParityBoardModern> {};

/// Which kind of mark gets which colour is drawn anew at every load, so that the colours give nothing away.
class SudokuOddEvenLayerModern : public OddEvenBoard<ParityBoardModern> {};

class SudokuConsecutiveLayerModern : public ConsecutiveBoard<ISudokuLayerModern> {
public:
    void lightRowFlag(Cell cell, bool on) override { lightBar(_rowBars, cell, on); }
    void lightColFlag(Cell cell, bool on) override { lightBar(_columnBars, cell, on); }

protected:
    void showSudokuData() override;

private:
    /// By the cell to the left of a bar, or below it.
    using Bars = std::map<Cell, engine::Node*>;

    void createBars(Bars& bars, Step toNeighbour, engine::Size size);
    static void lightBar(const Bars& bars, Cell cell, bool on);

    Bars _rowBars;
    Bars _columnBars;
};

class SudokuNonConsecutiveLayerModern : public VariantBoard<ISudokuLayerModern, SudokuType::NonConsecutive> {};

/// Frames the cells a knight's move away from the selected one, whatever the settings.
class SudokuAntiKnightLayerModern : public VariantBoard<ISudokuLayerModern, SudokuType::AntiKnight> {
protected:
    void initUI() override;
    void showCurItemMark(const ISudokuItem& item) override;
    void hideCurItemMark() override;

private:
    std::array<engine::Node*, KnightSteps.size()> _markers{};
};

/// The masked cells are crossed out.
class Sudoku8LayerModern : public Sudoku8Board<ISudokuLayerModern> {
protected:
    void showSudokuData() override;
};

} // namespace tilvaro
