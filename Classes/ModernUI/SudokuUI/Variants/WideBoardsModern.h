#pragma once

#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "SudokuUI/Variants/WideBoards.h"

namespace tilvaro {

/// The base of the modern boards with more than nine cells to a side, whose grid is scaled down to fit the tray.
class WideBoardModern : public ISudokuLayerModern {
protected:
    bool createSudokuItems() override;
};

class SudokuWindMillLayerModern : public WindMillBoard<WideBoardModern> {};

/// Each grid has a frame, which takes on the grid's colour while one of its cells is selected. The cells that
/// it shares have plain tiles, and its own coloured ones.
class ISudokuMultiLayerModern : public MultiBoard<WideBoardModern> {
public:
    void lightUpFrame(int grid, bool on) override;

protected:
    bool createSudokuItems() override;

private:
    std::vector<engine::Node*> _frames;
};

} // namespace tilvaro
