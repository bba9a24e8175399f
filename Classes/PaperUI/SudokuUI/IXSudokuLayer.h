#pragma once

#include "PaperUI/SudokuUI/IXSudokuItem.h"
#include "SudokuUI/ISudokuLayer.h"

namespace engine {
class DrawNode;
}

namespace tilvaro {

class ChainLayer;
class DynamicCircle;

/// The board of the paper look: a page of a puzzle book with its grid drawn in ink and pencil. A selected cell gets a
/// white disc and a ring of blue ink, its row and column a wash of highlighter. It builds its cells at once, inside
/// `createLayerLaszy`.
///
/// A board whose plane is wider than nine cells shrinks its grid to fit the page.
class IXSudokuLayer : public ISudokuLayer {
public:
    static constexpr float BoardSide = 702;
    static constexpr float CellSide = PaperCellBase::Side;
    /// Between the page's edge and the first cell.
    static constexpr float Margin = 4.5F;

    /// The paper board for a type, still without cells; null for a type that the paper look has no board for.
    static IXSudokuLayer* createSudokuLayer(SudokuType type);

    /// The batch of the cells' washes, made on first use.
    engine::SpriteBatch* getItemBaseBatchNode();

    /// The lower-left corner of a place on the plane, in the grid's coordinates.
    engine::Vec2 coordinate2Pixel(Cell place) const override;

    void drawChain(const ChainLink& link) override;
    void drawChains(std::span<const ChainLink> links) override;
    void clearDrawChain() override;

    /// The ring of the current cell.
    DynamicCircle* getCurrentCircle() const;

protected:
    /// What lies on the grid, from back to front.
    enum Depth {
        BandDepth,
        CellBaseDepth,
        GridDepth,
        OutlineDepth,
        AreaFrameDepth,
        CellDepth,
        DigitDepth,
        MarkDepth,
        CurrentDepth,
        ChainDepth,
    };

    /// Ink, and the red of what lights up with the selected cell.
    static constexpr engine::Color InkColor{0, 0, 0};
    static constexpr engine::Color LitColor{255, 0, 0};
    /// The pencil of the cells' lines.
    static constexpr engine::Color PencilColor{185, 185, 185};

    IXSudokuLayer() : ISudokuLayer({BoardSide, BoardSide}, Look::Paper) {}

    void initUI() override;
    /// Builds the cells at once.
    bool buildItems() override;
    /// The page under the grid.
    virtual void initBackground();
    /// The lines of the grid, once the board knows its layout.
    virtual void initSudokuGrid();
    /// False when there are no cells to be had.
    virtual bool createSudokuItems();
    /// One cell, not yet placed.
    virtual PaperCellBase* makeItem(Cell cell);
    /// Puts the ring on the current cell, whose disc takes the place of its wash.
    void placeCurItemMark(const ISudokuItem& item) override;
    void hideSelection() override;
    /// Washes the row and the column through the cell with highlighter.
    void showArea(Cell cell) override;
    /// Outlines the cells in that colour, over the grid.
    void drawAreaFrame(std::span<const Cell> cells, engine::Color color) override;

    /// Draws the lines between the cells: ink between boxes if `boxes` is set, pencil elsewhere.
    void drawGridLines(engine::DrawNode& lines, bool boxes) const;

    /// A white outline along the edges of the cells, for the grid; the caller tints it.
    engine::DrawNode* createFrameWithSolidLine(std::span<const Cell> cells, float width) const;
    void drawSolidOutline(engine::DrawNode& frame, std::span<const Cell> cells, float width) const;
    /// A white dashed outline a little inside the cells, which keeps clear of those areas.
    engine::DrawNode* createFrameWithDashLine(std::span<const Cell> cells, float width,
                                              std::span<const engine::Rect> keepClear = {}) const;
    void drawDashedOutline(engine::DrawNode& frame, std::span<const Cell> cells, float width,
                           std::span<const engine::Rect> keepClear = {}) const;
    /// Tints a mark or an outline over a moment.
    static void lightUp(engine::Node& node, engine::Color color);

    /// The parent of all that `coordinate2Pixel` places.
    engine::Node& grid() const { return *_grid; }
    /// A cell's box on the grid.
    engine::Rect boundsOf(Cell cell) const;
    /// The plane's box on the grid.
    engine::Size planeSize() const;

private:
    /// Where the cells lie on the plane.
    Region placesOf(std::span<const Cell> cells) const;
    void fitGrid();
    void removeBands();
    void removeAreaFrame();
    void addBand(Cell from, int cells, bool vertical);

    engine::Node* _grid = nullptr;
    ChainLayer* _chains = nullptr;
    engine::SpriteBatch* _cellBases = nullptr;
    engine::SpriteBatch* _digits = nullptr;
    engine::Node* _bands = nullptr;
    engine::Node* _areaFrame = nullptr;
};

} // namespace tilvaro
