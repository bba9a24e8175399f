#pragma once

// The paper boards that add regions to the rows, columns and boxes: fixed ones, or the jigsaw's pieces.

#include "Engine/Rendering/DrawNode.h"
#include "PaperUI/SudokuUI/IXSudokuLayer.h"
#include "SudokuUI/Variants/RegionBoards.h"

namespace tilvaro {

/// The base of the paper boards whose regions are the same in every puzzle. Each region has a mark, drawn once, which
/// lights up while the selected cell lies in the region and the area is highlighted.
template <class Variant>
class FixedRegionBoardPaper : public Variant {
public:
    /// Null before the board is built, and for an index that names no region.
    engine::Node* getRegionMark(int region) const {
        return region >= 0 && region < std::ssize(_marks) ? _marks[region] : nullptr;
    }

protected:
    void showArea(Cell cell) override {
        Variant::showArea(cell);
        const std::vector<int> lit = this->rules().regionsAt(cell);
        for (int region = 0; region < std::ssize(_marks); ++region)
            lightRegion(region, std::ranges::find(lit, region) != lit.end());
    }

    void hideSelection() override {
        Variant::hideSelection();
        for (int region = 0; region < std::ssize(_marks); ++region)
            lightRegion(region, false);
    }

    /// Draws a region's mark in white, into a node of its own that is then tinted.
    virtual void drawRegionMark(int region, engine::DrawNode& mark) const = 0;
    virtual engine::Color litColor(int /*region*/) const { return IXSudokuLayer::LitColor; }
    virtual engine::Color dimColor() const = 0;

    void lightRegion(int region, bool on) {
        if (engine::Node* mark = getRegionMark(region))
            IXSudokuLayer::lightUp(*mark, on ? litColor(region) : dimColor());
    }

    bool createSudokuItems() override {
        if (!Variant::createSudokuItems())
            return false;
        for (int region = 0; region < std::ssize(this->rules().regions()); ++region) {
            auto* mark = engine::make<engine::DrawNode>();
            drawRegionMark(region, *mark);
            mark->setColor(dimColor());
            this->grid().addChild(mark, IXSudokuLayer::OutlineDepth);
            _marks.push_back(mark);
        }
        return true;
    }

private:
    std::vector<engine::Node*> _marks;
};

/// Marks each cell of a diagonal with a small triangle in a corner.
class SudokuXLayerPaper : public FixedRegionBoardPaper<XBoard<IXSudokuLayer>> {
public:
    void lightUpXline(int line, bool on) override { lightRegion(line, on); }

protected:
    void drawRegionMark(int region, engine::DrawNode& mark) const override;
    engine::Color dimColor() const override;
};

/// Marks the cells of its four bent lines with half corners, two lines sharing an arm splitting its corners.
class SudokuXBendLayerPaper : public FixedRegionBoardPaper<XBendBoard<IXSudokuLayer>> {
public:
    SudokuXBendLayerPaper();
    void lightUpXLine(int line, bool on) override { lightRegion(line, on); }

protected:
    void drawRegionMark(int region, engine::DrawNode& mark) const override;
    engine::Color litColor(int region) const override;
    engine::Color dimColor() const override;

private:
    std::array<engine::Color, 4> _lineColors;
};

/// Dashed outlines of its four windows.
class SudokuWindowLayerPaper : public FixedRegionBoardPaper<WindowBoard<IXSudokuLayer>> {
public:
    void lightUpWindow(int window, bool on) override { lightRegion(window, on); }

protected:
    void drawRegionMark(int region, engine::DrawNode& mark) const override;
    engine::Color dimColor() const override;
};

/// Triangles along its diagonal and dashed outlines of its two windows.
class SudokuPercentLayerPaper : public FixedRegionBoardPaper<PercentBoard<IXSudokuLayer>> {
public:
    void lightUpWindow(int window, bool on) override {
        if (window >= 0)
            lightRegion(Diagonal + 1 + window, on);
    }
    void lightUpXLine(bool on) override { lightRegion(Diagonal, on); }

protected:
    void drawRegionMark(int region, engine::DrawNode& mark) const override;
    engine::Color dimColor() const override;
};

/// Dashed outlines of its four pyramids.
class SudokuPyramidLayerPaper : public FixedRegionBoardPaper<PyramidBoard<IXSudokuLayer>> {
public:
    void lightUpPyramid(int pyramid, bool on) override { lightRegion(pyramid, on); }

protected:
    void drawRegionMark(int region, engine::DrawNode& mark) const override;
    engine::Color dimColor() const override;
};

/// Only pencil between the cells, and the pieces outlined in ink once the puzzle has told where they lie.
class SudokuJigsawLayerPaper : public JigsawBoard<IXSudokuLayer> {
public:
    void lightUpCell(int region, bool on) override;

    /// The outlines of the pieces; none before a puzzle is shown.
    const std::vector<engine::Node*>& getRegionFrames() const { return _frames; }

protected:
    void showArea(Cell cell) override;
    void hideSelection() override;
    void initSudokuGrid() override;
    void showSudokuData() override;

private:
    std::vector<engine::Node*> _frames;
};

} // namespace tilvaro
