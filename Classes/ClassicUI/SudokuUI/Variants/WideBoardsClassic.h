#pragma once

// The classic boards with more than nine cells to a side: their grid is scaled down to fit the board.

#include "ClassicUI/SudokuUI/ISudokuLayerClassic.h"
#include "SudokuUI/Variants/WideBoards.h"

namespace tilvaro {

/// The cells of every grid stand as those of a standard board would, without its margin, and the whole is scaled
/// down and centred.
class WideBoardClassic : public ISudokuLayerClassic {
public:
    engine::Vec2 coordinate2Pixel(Cell place) const override;

protected:
    void drawPicture() override;
};

class SudokuWindMillLayer : public WindMillBoard<WideBoardClassic> {};

/// Each grid has a frame around its boxes, which takes on the grid's own colour while one of its cells is selected
/// and then lies over the others.
class ISudokuMultiLayer : public MultiBoard<WideBoardClassic> {
public:
    void lightUpFrame(int grid, bool on) override;

    /// Null for a grid that the board does not have.
    const engine::DrawNode* frame(int grid) const;

protected:
    void drawPicture() override;

private:
    std::vector<engine::DrawNode*> _frames;
    std::vector<engine::Color> _frameColors;
};

} // namespace tilvaro
