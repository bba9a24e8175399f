#include "ModernUI/SudokuUI/Variants/WideBoardsModern.h"

#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Rendering/DrawNode.h"

namespace tilvaro {

using namespace engine;

Vec2 WideBoardModern::coordinate2Pixel(Cell place) const {
    constexpr float Border = 10;
    constexpr float BoxMargin = 4;
    return placeInBoxes(place, ISudokuItemModern::Side, Border, BoxMargin);
}

bool WideBoardModern::createSudokuItems() {
    const Vec2 extent = coordinate2Pixel({}) + coordinate2Pixel({layout().width() - 1, layout().height() - 1}) +
                        Vec2{ISudokuItemModern::Side, ISudokuItemModern::Side};
    const float scale = BoardSide / std::max(extent.x, extent.y);
    grid().setScale(scale);
    grid().setPosition(getContentSize().center() - extent * scale / 2);
    return ISudokuLayerModern::createSudokuItems();
}

bool ISudokuMultiLayerModern::createSudokuItems() {
    for (int index = 0; index < layout().gridCount(); ++index) {
        Region cells;
        for (const Cell cell : AllCells)
            cells.push_back(addressInGrid(index, cell));
        Node* frame = _frames.emplace_back(createFrame(cells));
        frame->setColor(InkColor);
        grid().addChild(frame, CellDepth);
    }
    return MultiBoard::createSudokuItems();
}

void ISudokuMultiLayerModern::lightUpFrame(int grid, bool on) {
    if (grid < 0 || grid >= std::ssize(_frames))
        return;
    lightUp(*_frames[grid], on ? ColorMgrModern::getColorByIndex(grid) : InkColor);
    _frames[grid]->setZOrder(on ? MarkDepth : CellDepth);
}

} // namespace tilvaro
