#pragma once

// The paper boards whose plane is wider than one grid. The page shrinks their grid to fit; their lines follow the
// boxes that the cells belong to, and leave the holes blank.

#include "PaperUI/SudokuUI/IXSudokuLayer.h"
#include "SudokuUI/Variants/WideBoards.h"

namespace tilvaro {

class SudokuWindMillLayerPaper : public WindMillBoard<IXSudokuLayer> {};

/// While one of its cells is selected and the area is highlighted, a grid is outlined in a colour of its own.
class SudokuMultiLayerPaper : public MultiBoard<IXSudokuLayer> {
public:
    void lightUpFrame(int grid, bool on) override;

    /// Null for an index that names no grid.
    engine::Node* getGridFrame(int grid) const;

protected:
    bool createSudokuItems() override;

private:
    std::vector<engine::Node*> _frames;
};

} // namespace tilvaro
