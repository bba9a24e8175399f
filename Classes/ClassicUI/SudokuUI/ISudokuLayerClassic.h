#pragma once

#include "SudokuUI/ISudokuLayer.h"

namespace engine {
class DrawNode;
}

namespace tilvaro {

/// The board of the classic look: flat cells on the page's ground, whose gaps draw the lines, and the marks of the
/// variants in white tinted by their light.
///
/// It builds in steps, one a frame: the cell bases and the variant's marks, then a row of cells at a time, then it
/// reports that it is built. Until then it takes no taps.
class ISudokuLayerClassic : public ISudokuLayer {
public:
    static constexpr float BoardSide = 620;
    static constexpr float CellSide = 64;

    /// Marks lie over the cells; a lit mark that may cross others is raised above them.
    static constexpr int MarkZOrder = 200;
    static constexpr int LitMarkZOrder = 201;

    /// A finger that slides across the board takes the selection with it.
    void onItemMoveIn(engine::Node* item) override;

    /// The marks that light with the selection, numbered in the order in which the variant adds them.
    int litMarkCount() const { return static_cast<int>(_litMarks.size()); }
    bool isMarkLit(int mark) const { return mark >= 0 && mark < litMarkCount() && _litMarks[mark].isLit; }

    /// The parent of the cells and of all that `coordinate2Pixel` places.
    engine::Node& grid() const { return *_grid; }
    /// A cell's square on the grid.
    engine::Rect boundsOf(Cell cell) const;

    /// Of marks that are not lit.
    static engine::Color unlitColor();
    /// The accent with its hue turned, as a lit mark shows it.
    static engine::Color litColor(float hueTurn = 120);
    /// The same at 0.9 saturation and value, whatever the accent's own.
    static engine::Color vividColor(float hueTurn);

protected:
    ISudokuLayerClassic() : ISudokuLayer({BoardSide, BoardSide}, Look::Classic) {}

    void initUI() override;
    /// The cells that the look lights around a selected one, besides those of the board's area: the rows, columns and
    /// boxes that hold it, in each of its grids.
    virtual Region litArea(Cell cell) const { return layout().unitsThrough(cell); }
    /// Lights the cells of `litArea` and the marks of `marksAt`.
    void showArea(Cell cell) override;
    /// Puts out the marks too, unless the variant keeps them.
    void hideSelection() override;
    /// Puts out every mark.
    void hideKeptLights() override;

    // The steps of the build.

    bool buildItems() override;

    /// Draws the cell bases and then what the variant adds to them, before any cell exists.
    virtual void drawPicture();
    /// The cells that each step makes, in turn: by default a row at a time from the bottom, each from the left.
    virtual std::vector<Region> buildOrder() const;
    /// A new cell for that place; the standard cell unless the variant has its own.
    virtual ISudokuItem* createCell(Cell cell);
    /// Called once the cell is on the grid, in its place.
    virtual void onCellAdded(ISudokuItem& /*item*/, Cell /*cell*/) {}
    /// Called once every cell exists, just before the board reports that it is built.
    virtual void onCellsCreated() {}

    // Marks.

    /// A white drawing on the grid in the colour of unlit marks, which `tintMark` tints.
    engine::DrawNode* addMark(int zOrder = MarkZOrder) const;
    /// Tints a mark to that colour over a moment, after stopping what it was doing.
    static void tintMark(engine::Node& mark, engine::Color color);
    /// The outline of the cells, `inset` inside their squares (outside, where negative), across the gaps between them:
    /// one loop for each piece and each hole, with the cells on its left.
    std::vector<std::vector<engine::Vec2>> outlineOf(std::span<const Cell> cells, float inset) const;
    /// Draws it into a mark as a line of that width.
    void drawOutline(engine::DrawNode& mark, std::span<const Cell> cells, float inset, float width) const;

    /// A mark that lights in `lit`, and is raised above the others while lit if it `raises`. The marks are numbered in
    /// the order they are added.
    engine::DrawNode& addLitMark(engine::Color lit, bool raises = false);
    /// Ignores a number that no mark has.
    void lightMark(int mark, bool on);
    /// Takes every lit mark away, for the variants whose marks come with the puzzle.
    void removeLitMarks();
    /// The marks that light with a cell: by default those of the variant's regions that hold it.
    virtual std::vector<int> marksAt(Cell cell) const { return rules().regionsAt(cell); }
    /// Whether marks stay lit when the selection goes.
    virtual bool keepsMarksLit() const { return false; }

private:
    struct LitMark {
        engine::DrawNode* node;
        engine::Color lit;
        bool raises;
        bool isLit = false;
    };

    bool buildCells();
    void drawBase(engine::Vec2 corner);

    std::vector<LitMark> _litMarks;

    engine::Node* _grid = nullptr;
    engine::Node* _squares = nullptr;
    engine::DrawNode* _bases = nullptr;
    std::vector<Region> _order;
    std::size_t _nextStep = 0;
};

} // namespace tilvaro
