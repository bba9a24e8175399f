#pragma once

// The classic boards whose variants add regions to the rows, columns and boxes, or put their own in place of the
// boxes. Each region has a mark over its cells, which lights up while one of them is selected.

#include "ClassicUI/SudokuUI/ISudokuLayerClassic.h"
#include "SudokuUI/Variants/RegionBoards.h"

namespace tilvaro {

/// A small triangle in the corner of each cell that a diagonal passes on its way up.
class SudokuXLayer : public XBoard<ISudokuLayerClassic> {
public:
    void lightUpXline(int line, bool on) override { lightMark(line, on); }

protected:
    void drawPicture() override;
};

/// Half a corner of each cell that a bent line passes, in the corner that points along its arm.
class SudokuXBendLayer : public XBendBoard<ISudokuLayerClassic> {
public:
    void lightUpXLine(int line, bool on) override { lightMark(line, on); }

protected:
    void drawPicture() override;
};

/// A thin frame just inside each window.
class SudokuWindowLayer : public WindowBoard<ISudokuLayerClassic> {
public:
    void lightUpWindow(int window, bool on) override { lightMark(window, on); }

protected:
    void drawPicture() override;
};

/// The diagonal's corner triangles and the two windows' frames.
class SudokuPercentLayer : public PercentBoard<ISudokuLayerClassic> {
public:
    void lightUpWindow(int window, bool on) override {
        if (window >= 0)
            lightMark(Diagonal + 1 + window, on);
    }
    void lightUpXLine(bool on) override { lightMark(Diagonal, on); }

protected:
    void drawPicture() override;
};

/// An outline just inside each pyramid.
class SudokuPyramidLayer : public PyramidBoard<ISudokuLayerClassic> {
public:
    void lightUpPyramid(int pyramid, bool on) override { lightMark(pyramid, on); }

protected:
    void drawPicture() override;
};

/// The cells stand on an even grid, as there are no boxes, and each piece is outlined in the gaps around it.
class SudokuJigsawLayer : public JigsawBoard<ISudokuLayerClassic> {
public:
    engine::Vec2 coordinate2Pixel(Cell place) const override;
    void lightUpCell(int region, bool on) override { lightMark(region, on); }

protected:
    /// Its row, its column and its piece.
    Region litArea(Cell cell) const override;
    void showSudokuData() override;
};

/// Draws the corner triangles of the cells (i, i) into the mark, or with `rising` false those of (i, 8 - i).
void drawDiagonalCorners(const ISudokuLayerClassic& board, engine::DrawNode& mark, bool rising);

} // namespace tilvaro
