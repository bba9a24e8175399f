#pragma once

// The paper boards that mark cells or the edges between them, or have a rule between cells.

#include "PaperUI/SudokuUI/IXSudokuLayer.h"
#include "SudokuUI/Variants/MarkBoards.h"

#include <map>

namespace tilvaro {

/// The base of the odd, even and odd/even boards: a short ink bar along one edge of each marked cell, which turns red
/// while the cell is selected and the area is highlighted. The bars are drawn anew for every puzzle, so that a board
/// that shows another puzzle keeps none of the last one's.
template <class Variant>
class ParityBoardPaper : public Variant {
public:
    void lightItem(Cell cell, bool on) override {
        if (const auto bar = _bars.find(cell); bar != _bars.end())
            IXSudokuLayer::lightUp(*bar->second, on ? IXSudokuLayer::LitColor : IXSudokuLayer::InkColor);
    }

    /// The marked cells' bars; none before a puzzle is shown.
    const std::map<Cell, engine::Node*>& getBars() const { return _bars; }

protected:
    void showArea(Cell cell) override {
        Variant::showArea(cell);
        lightItem(cell, true);
    }

    void hideSelection() override {
        Variant::hideSelection();
        for (const auto& [cell, bar] : _bars)
            lightItem(cell, false);
    }

    /// The bar of a cell of this kind, in the cell's coordinates; none for a cell without a mark.
    virtual std::optional<engine::Rect> barOf(Cell cell) const = 0;

    void showSudokuData() override {
        Variant::showSudokuData();
        for (const auto& [cell, bar] : std::exchange(_bars, {}))
            bar->removeFromParent();
        for (const Cell cell : AllCells)
            if (const std::optional<engine::Rect> bar = barOf(cell))
                _bars[cell] = this->addBar(cell, *bar);
    }

private:
    std::map<Cell, engine::Node*> _bars;
};

/// The marks and the bars of the paper boards, in one place for the boards that have them.
class MarkedBoardPaper : public IXSudokuLayer {
protected:
    /// A bar of ink over the grid, at `area` of the cell.
    engine::Node* addBar(Cell cell, const engine::Rect& area);
};

class SudokuOddLayerPaper : public ParityBoardPaper<OddBoard<MarkedBoardPaper>> {
protected:
    std::optional<engine::Rect> barOf(Cell cell) const override;
};

class SudokuEvenLayerPaper : public ParityBoardPaper<EvenBoard<MarkedBoardPaper>> {
protected:
    std::optional<engine::Rect> barOf(Cell cell) const override;
};

/// One kind of mark stands along the left edge, the other along the top.
class SudokuOddEvenLayerPaper : public ParityBoardPaper<OddEvenBoard<MarkedBoardPaper>> {
protected:
    std::optional<engine::Rect> barOf(Cell cell) const override;
};

/// A bar on the edge between two cells whose digits follow each other.
class SudokuConsecutiveLayerPaper : public ConsecutiveBoard<MarkedBoardPaper> {
public:
    void lightRowFlag(Cell cell, bool on) override { lightBar(_rowBars, cell, on); }
    void lightColFlag(Cell cell, bool on) override { lightBar(_columnBars, cell, on); }

protected:
    void showSudokuData() override;

private:
    /// By the cell to the left of a bar, or below it.
    using Bars = std::map<Cell, engine::Node*>;

    void createBars(Bars& bars, Step toNeighbour, const engine::Rect& area);
    static void lightBar(const Bars& bars, Cell cell, bool on);

    Bars _rowBars;
    Bars _columnBars;
};

/// Frames the cells a knight's move away from the selected one in red, whatever the settings. The frames are there
/// before the board reports that it is built.
class SudokuAntiKnightLayerPaper : public VariantBoard<IXSudokuLayer, SudokuType::AntiKnight> {
public:
    const std::array<engine::Node*, KnightSteps.size()>& getKnightFrames() const { return _frames; }

protected:
    bool createSudokuItems() override;
    void showCurItemMark(const ISudokuItem& item) override;
    void hideCurItemMark() override;

private:
    std::array<engine::Node*, KnightSteps.size()> _frames{};
};

/// The masked cells are crossed out.
class Sudoku8LayerPaper : public Sudoku8Board<IXSudokuLayer> {
protected:
    void showSudokuData() override;
};

} // namespace tilvaro
