#pragma once

#include "ClassicUI/SudokuUI/ISudokuLayerClassic.h"
#include "SudokuUI/Variants/MarkBoards.h"

#include <map>

namespace tilvaro {

/// A chevron in the gap between two neighbours, its point towards the smaller digit, as a greater-than sign's. Those
/// around the selected cell light with its area.
class SudokuGT9Layer : public InequalityBoard<ISudokuLayerClassic> {
public:
    void lightRowFlag(Cell cell, bool on) override { lightChevron(_rowChevrons, cell, on); }
    void lightColFlag(Cell cell, bool on) override { lightChevron(_columnChevrons, cell, on); }

    /// By the cell to the left of a chevron, or below it.
    using Chevrons = std::map<Cell, engine::DrawNode*>;
    const Chevrons& rowChevrons() const { return _rowChevrons; }
    const Chevrons& columnChevrons() const { return _columnChevrons; }

protected:
    void showSudokuData() override;

private:
    void drawChevron(const Sign& sign);
    static void lightChevron(const Chevrons& chevrons, Cell cell, bool on);

    Chevrons _rowChevrons;
    Chevrons _columnChevrons;
};

} // namespace tilvaro
