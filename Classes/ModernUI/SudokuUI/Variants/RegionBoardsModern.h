#pragma once

// The modern boards that show their regions by the colours of the tiles.

#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "SudokuUI/Variants/RegionBoards.h"

namespace tilvaro {

/// The base of the boards whose regions are the same in every puzzle.
class FixedRegionBoardModern : public ISudokuLayerModern {
protected:
    bool createSudokuItems() override;
    /// The tile of a cell that lies in these regions, of which there is at least one.
    virtual int tileOf(std::span<const int> regions) const;
};

class SudokuWindowLayerModern : public WindowBoard<FixedRegionBoardModern> {};

class SudokuPyramidLayerModern : public PyramidBoard<FixedRegionBoardModern> {};

class SudokuXLayerModern : public XBoard<FixedRegionBoardModern> {
protected:
    int tileOf(std::span<const int> regions) const override;
};

class SudokuPercentLayerModern : public PercentBoard<FixedRegionBoardModern> {
protected:
    int tileOf(std::span<const int> regions) const override;
};

class SudokuXBendLayerModern : public XBendBoard<FixedRegionBoardModern> {
protected:
    int tileOf(std::span<const int> regions) const override;
};

/// As there are no boxes, the cells stand on an even grid.
class SudokuJigsawLayerModern : public JigsawBoard<ISudokuLayerModern> {
public:
    engine::Vec2 coordinate2Pixel(Cell place) const override;

protected:
    void showSudokuData() override;
};

} // namespace tilvaro
