/*
 * Lays out the canvas between the top strip and the tools, and passes undo, clear and the board's
 * picture on to it. `addCanvas` must run before any of these, since there is no canvas until then.
 */
#include "XUI/Drawing/IXScratchPaper.h"

#include "Engine/Scene/Stage.h"

namespace tilvaro {

using namespace engine;

Size IXScratchPaper::getPageSize() {
    return {stage().getVisibleSize().width, stage().getSafeArea().maxY()};
}

float IXScratchPaper::getBottomHeight() {
    constexpr float BannerRoom = 120;
    return stage().getSafeArea().minY() + BannerRoom;
}

void IXScratchPaper::addCanvas(Node& parent, Look look, DrawingBoard::Rules rules, float toolbarHeight) {
    // On a page 1200 high with 240 taken up below, the canvas is 860 high and ends at 1100,
    // leaving the top strip of 100.
    const float bottom = getBottomHeight() + toolbarHeight;
    _canvas = DrawingBoard::createLayer(look, rules, getPageSize() - Size{0, bottom + TopHeight});
    _canvas->setPositionY(bottom);
    parent.addChild(_canvas);
}

void IXScratchPaper::setSudokuSprite(Sprite* sprite) {
    _canvas->setSudokuSprite(sprite);
}

void IXScratchPaper::onUndo() {
    _canvas->undo();
}

void IXScratchPaper::onClear() {
    _canvas->clear();
}

} // namespace tilvaro
