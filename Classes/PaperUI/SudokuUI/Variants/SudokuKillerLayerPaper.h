#pragma once

#include "PaperUI/SudokuUI/IXSudokuLayer.h"
#include "SudokuUI/Variants/KillerBoard.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// Each cage is a dashed pencil line inside its cells, broken where its total stands in the top left corner. The
/// selected cell's cage turns red.
class SudokuKillerLayerPaper : public KillerBoard<IXSudokuLayer> {
public:
    void lightUpCell(int cage, bool on) override;

    /// The outlines of the cages and their totals, in the order of the cages; none before a puzzle is shown.
    const std::vector<engine::Node*>& getCageFrames() const { return _frames; }
    const std::vector<engine::Label*>& getCageTotals() const { return _totals; }

protected:
    bool createSudokuItems() override;
    void showArea(Cell cell) override;
    void hideSelection() override;
    void showSudokuData() override;
    void showCageError(int cage, bool error) override;

private:
    engine::Label* createSumText(const Cage& cage);

    std::vector<engine::Node*> _frames;
    std::vector<engine::Label*> _totals;
};

} // namespace tilvaro
