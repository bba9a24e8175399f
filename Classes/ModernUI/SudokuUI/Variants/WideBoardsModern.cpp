#include "ModernUI/SudokuUI/Variants/WideBoardsModern.h"

#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Rendering/DrawNode.h"

namespace tilvaro {

using namespace engine;

namespace {

/// Keeps the grids' frames inside the tray's round corners.
constexpr float Rim = 7;

/// A grid's frame runs down the middle of the gaps between the boxes.
constexpr float GridFrameWidth = 6;
constexpr float GridFrameInset = -5.7F;

/// For the cells that a grid has to itself, in turn.
constexpr std::array GridTiles{Tile::Blue, Tile::Apricot};

} // namespace

bool WideBoardModern::createSudokuItems() {
    const Vec2 extent = coordinate2Pixel({}) + coordinate2Pixel({layout().width() - 1, layout().height() - 1}) +
                        Vec2{ISudokuItemModern::Side, ISudokuItemModern::Side};
    const float scale = (BoardSide - 2 * Rim) / std::max(extent.x, extent.y);
    grid().setScale(scale);
    grid().setPosition(getContentSize().center() - extent * scale / 2);
    return ISudokuLayerModern::createSudokuItems();
}

bool ISudokuMultiLayerModern::createSudokuItems() {
    for (int index = 0; index < layout().gridCount(); ++index) {
        Region cells;
        for (const Cell cell : AllCells)
            cells.push_back(addressInGrid(index, cell));
        Node* frame = _frames.emplace_back(createFrame(cells, GridFrameWidth, GridFrameInset));
        frame->setColor(InkColor);
        grid().addChild(frame, CellDepth);
    }
    if (!MultiBoard::createSudokuItems())
        return false;
    for (const Cell cell : layout().cells())
        if (layout().addressesOf(cell).size() == 1)
            setItemBase(cell, GridTiles[layout().gridOf(cell) % GridTiles.size()]);
    return true;
}

void ISudokuMultiLayerModern::lightUpFrame(int grid, bool on) {
    if (grid < 0 || grid >= std::ssize(_frames))
        return;
    lightUp(*_frames[grid], on ? ColorMgrModern::getColorByIndex(grid) : InkColor);
    _frames[grid]->setZOrder(on ? MarkDepth : CellDepth);
}

} // namespace tilvaro
