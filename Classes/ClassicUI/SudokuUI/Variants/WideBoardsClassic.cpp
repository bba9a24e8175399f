#include "ClassicUI/SudokuUI/Variants/WideBoardsClassic.h"

#include "Engine/Rendering/DrawNode.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float FrameWidth = 4;
/// Unlit frames lie under the cells, in the gaps between the grids' boxes, and lit ones over them.
constexpr int UnlitFrameZOrder = -1;
constexpr int LitFrameZOrder = 1;

constexpr std::array GridHueTurns{60.F, 180.F, 120.F, 240.F, 300.F};

} // namespace

Vec2 WideBoardClassic::coordinate2Pixel(Cell place) const {
    return placeInBoxes(place, CellSide, 0, 0);
}

void WideBoardClassic::drawPicture() {
    const Vec2 extent = coordinate2Pixel({layout().width(), layout().height()});
    const float scale = BoardSide / std::max(extent.x, extent.y);
    grid().setScale(scale);
    grid().setPosition((getContentSize() - Size{extent.x, extent.y} * scale).center());
    ISudokuLayerClassic::drawPicture();
}

void ISudokuMultiLayer::drawPicture() {
    MultiBoard::drawPicture();
    // A grid's boxes take a third of the board's side each, and the first cell lies one gap inside them.
    const Vec2 gap = coordinate2Pixel({});
    const float side = BoardSide - FrameWidth;
    for (int index = 0; index < layout().gridCount(); ++index) {
        DrawNode* frame = addMark(UnlitFrameZOrder);
        const Vec2 corner = coordinate2Pixel(layout().origin(index)) - gap + Vec2{FrameWidth, FrameWidth} / 2;
        const std::array<Vec2, 4> square{
            {corner, corner + Vec2{side, 0}, corner + Vec2{side, side}, corner + Vec2{0, side}}};
        frame->drawPolyline(square, true, FrameWidth, colors::White);
        _frames.push_back(frame);
        _frameColors.push_back(litColor(GridHueTurns[index % GridHueTurns.size()]));
    }
}

void ISudokuMultiLayer::lightUpFrame(int grid, bool on) {
    if (grid < 0 || grid >= std::ssize(_frames))
        return;
    tintMark(*_frames[grid], on ? _frameColors[grid] : unlitColor());
    _frames[grid]->setZOrder(on ? LitFrameZOrder : UnlitFrameZOrder);
}

const DrawNode* ISudokuMultiLayer::frame(int grid) const {
    return grid >= 0 && grid < std::ssize(_frames) ? _frames[grid] : nullptr;
}

} // namespace tilvaro
