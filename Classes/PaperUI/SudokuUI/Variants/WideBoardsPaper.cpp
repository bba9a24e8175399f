/*
 * Gives each grid of a multi-grid board its own outline, invisible until lightUpFrame fades it in.
 * createSudokuItems builds the outlines once, after the base class's items, and stores them in
 * grid order for getGridFrame to look up. An index outside that list changes nothing.
 */
#include "PaperUI/SudokuUI/Variants/WideBoardsPaper.h"

#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Rendering/DrawNode.h"

namespace tilvaro {

using namespace engine;

namespace {
constexpr float GridFrameWidth = 5;
constexpr float FrameFadeTime = 0.3F;
} // namespace

bool SudokuMultiLayerPaper::createSudokuItems() {
    if (!MultiBoard::createSudokuItems())
        return false;
    for (int index = 0; index < layout().gridCount(); ++index) {
        Region cells;
        for (const Cell cell : AllCells)
            cells.push_back(addressInGrid(index, cell));
        Node* frame = _frames.emplace_back(createFrameWithSolidLine(cells, GridFrameWidth));
        frame->setColor(ColorMgrModern::getColorByIndex(index));
        frame->setOpacity(0);
        grid().addChild(frame, AreaFrameDepth);
    }
    return true;
}

Node* SudokuMultiLayerPaper::getGridFrame(int grid) const {
    return grid >= 0 && grid < std::ssize(_frames) ? _frames[grid] : nullptr;
}

void SudokuMultiLayerPaper::lightUpFrame(int grid, bool on) {
    Node* frame = getGridFrame(grid);
    if (!frame)
        return;
    // Ends a fade still under way, which would otherwise compete with the new one for the opacity.
    frame->stopAllActions();
    frame->runAction(act::fadeTo(FrameFadeTime, on ? 255 : 0));
    // The depth switches at once, while the opacity is still fading.
    frame->setZOrder(on ? MarkDepth : AreaFrameDepth);
}

} // namespace tilvaro
