#pragma once

#include "ClassicUI/SudokuUI/ISudokuLayerClassic.h"
#include "SudokuUI/Variants/KillerBoard.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// Each cage has an outline just inside it, open at the top left for its total. The notes keep clear of that corner.
///
/// A tap puts out every cage before it selects; a finger that slides on leaves the cages that it has crossed lit.
class SudokuKillerLayer : public KillerBoard<ISudokuLayerClassic> {
public:
    void lightUpCell(int cage, bool on) override { lightMark(cage, on); }
    void onItemClick(engine::Node* item) override;

    /// Null for a cage that has none.
    const engine::Label* totalLabel(int cage) const;

protected:
    /// Its row, its column, its box and its cage.
    Region litArea(Cell cell) const override;
    bool keepsMarksLit() const override { return true; }

    void onCellAdded(ISudokuItem& item, Cell cell) override;
    void showSudokuData() override;
    void showCageError(int cage, bool error) override;

private:
    void drawCage(const Region& cells, const Cage& cage);

    std::vector<engine::Label*> _totals;
};

} // namespace tilvaro
