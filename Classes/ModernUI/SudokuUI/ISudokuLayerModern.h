#pragma once

#include "ModernUI/SudokuUI/ISudokuItemModern.h"
#include "SudokuUI/ISudokuLayer.h"

#include <map>
#include <string>

namespace engine {
class DrawNode;
}

namespace tilvaro {

class ChainLayer;

/// The numbers of the tiles' pictures.
namespace Tile {
constexpr int Plain = 0;
constexpr int Sage = 1;
constexpr int Apricot = 2;
constexpr int Yellow = 3;
constexpr int Blue = 4;
constexpr int BothDiagonals = 5;
constexpr int FirstBend = 6; ///< and the three after it
constexpr int AllBends = 10;
} // namespace Tile

/// The board of the modern look: tiles on a wooden tray. It builds its cells at once, inside `createLayerLaszy`.
class ISudokuLayerModern : public ISudokuLayer {
public:
    static constexpr float BoardSide = 702;

    /// The standard board for a type that has none of its own.
    static ISudokuLayerModern* createSudokuLayer(SudokuType type);

    void showBackground(bool show) { _background->setVisible(show); }

    /// The batch for the tiles with that picture, made on first use.
    engine::SpriteBatch* getSpriteBatchNode(const std::string& picture);
    /// Gives a cell another `Tile`.
    void setItemBase(Cell cell, int tile);

    engine::Vec2 coordinate2Pixel(Cell place) const override;

    void drawChain(const ChainLink& link) override;
    void drawChains(std::span<const ChainLink> links) override;
    void clearDrawChain() override;

protected:
    /// What lies on the grid, from back to front.
    enum Depth {
        TileDepth,
        EdgeDepth,
        AreaDepth,
        CellDepth,
        DigitDepth,
        MarkDepth,
        ChainDepth,
        CurrentDepth,
        BarDepth
    };

    /// Of bars and frames that are not lit.
    static constexpr engine::Color InkColor{96, 34, 1};

    ISudokuLayerModern() : ISudokuLayer({BoardSide, BoardSide}, Look::Modern) {}

    void initUI() override;
    /// Builds the cells at once.
    bool buildItems() override;
    /// False when there are no cells to be had for the board's type.
    virtual bool createSudokuItems();
    void placeCurItemMark(const ISudokuItem& item) override;
    void showDraggedCells(std::span<const Cell> cells) override;
    void hideSelection() override;
    /// Outlines the area in white.
    void showArea(Cell cell) override;
    void drawAreaFrame(std::span<const Cell> cells, engine::Color color) override;
    /// Where a note was struck, a red mark lights up as the note fades, and then fades too.
    void showStruckNotes(std::span<const Cell> cells, int digit) override;

    /// Gives the cages or pieces coloured tiles, such that neighbours differ, and a fine edge for those who
    /// cannot tell the colours apart.
    void colorRegionTiles();

    /// Adds a hidden frame of one cell's size to the grid.
    engine::Node* addCellFrame(engine::Color color);
    /// Tints a bar or a frame over a moment.
    static void lightUp(engine::Node& node, engine::Color color);
    /// A white outline of the cells for the grid, `inset` inside the edges of their boxes.
    engine::DrawNode* createFrame(std::span<const Cell> cells, float width = 4, float inset = 3) const;

    /// The parent of all that `coordinate2Pixel` places.
    engine::Node& grid() const { return *_grid; }
    /// A cell's box on the grid.
    engine::Rect boundsOf(Cell cell) const;

private:
    void removeAreaFrame();

    engine::Node* _grid = nullptr;
    ChainLayer* _chains = nullptr;
    engine::Node* _areaFrame = nullptr;
    engine::Node* _regionEdges = nullptr;
    std::map<std::string, engine::SpriteBatch*> _tileBatches;
};

} // namespace tilvaro
