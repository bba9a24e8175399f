/*
 * Forwards what pages ask for to the root layer, which owns the page stack, the top bar and the
 * game. Changes to the bar or background first pass `isCurrent`, so a page that has been covered
 * cannot alter what the page above it shows. The overlays for the back key are kept in a list of
 * their own here, which works without a root.
 */
#include "Toolkit/LayerMgr.h"

#include "Engine/Scene/Stage.h"
#include "Toolkit/ILayer.h"

#include <algorithm>

namespace tilvaro {

using namespace engine;

// Without a root there is no bar to allow for, so the whole visible screen is the answer.
Size LayerMgr::getPageSize() const {
    return _root ? _root->getPageSize() : stage().getVisibleSize();
}

ILayer* LayerMgr::getCurLayer() const {
    return _root ? _root->getCurLayer() : nullptr;
}

void LayerMgr::addLayerAndShow(ILayer* page) {
    if (_root && page)
        _root->addLayerAndShow(page);
}

void LayerMgr::openPage(ILayer* page) {
    if (!page)
        return;
    // `exitCurLayer` pops whatever page is on top, so the callback checks that this page still is.
    // Otherwise a late or repeated exit would pop a different page.
    page->setExitCallback([page](Node*) {
        if (getInstance()->isCurrent(page))
            getInstance()->exitCurLayer();
    });
    addLayerAndShow(page);
}

void LayerMgr::exitCurLayer() {
    if (_root)
        _root->exitCurLayer();
}

void LayerMgr::setTopLeftButton(const ILayer* page, TOP_LEFT_BUTTON_TYPE kind) {
    // `isCurrent` also covers the missing root: `getCurLayer` is then null, which no page matches,
    // so `_root` is never null past this check.
    if (isCurrent(page))
        _root->setTopLeftButton(kind);
}

void LayerMgr::setTopRightButton(const ILayer* page, TOP_RIGHT_BUTTON_TYPE kind) {
    if (isCurrent(page))
        _root->setTopRightButton(kind);
}

void LayerMgr::setTopTitle(const ILayer* page, const std::string& title) {
    if (isCurrent(page))
        _root->setTitle(title);
}

void LayerMgr::changeBackgroundOpacity(const ILayer* page, int opacity) {
    if (isCurrent(page))
        _root->changeBackgroundOpacity(opacity);
}

void LayerMgr::changeEnergyMode() {
    if (_root)
        _root->changeEnergyMode();
}

void LayerMgr::delayRemoveNode(Node* node) {
    if (_root)
        _root->addDelayRemoveNode(node);
    else
        node->removeFromParent();
}

void LayerMgr::addLayerToTop(ILayer* page) {
    // A page already listed keeps its place: with B before A, adding A again leaves B first.
    if (std::ranges::find(_topLayers, page) == _topLayers.end())
        _topLayers.insert(_topLayers.begin(), page);
}

void LayerMgr::removeTopLayer(const ILayer* page) {
    std::erase(_topLayers, page);
}

bool LayerMgr::offerBackToTopLayers() {
    // An overlay may leave the list while it handles the key.
    const std::vector<Retained<ILayer>> overlays(_topLayers.begin(), _topLayers.end());
    // Stops at the first overlay that reports the key as handled, so older ones are not asked.
    // Overlays that are not running are passed over.
    return std::ranges::any_of(overlays, [](ILayer* overlay) {
        bool handled = false;
        if (overlay->isRunning())
            overlay->onBack(handled);
        return handled;
    });
}

void LayerMgr::startSudoku(SudokuType type, SudokuDifficulty difficulty, int level, SudokuGameMode mode) {
    if (_root)
        _root->startSudoku(type, difficulty, level, mode);
}

void LayerMgr::startSudokuByInput(const Grid& puzzle, const Grid& answer) {
    if (_root)
        _root->startSudokuByInput(puzzle, answer);
}

void LayerMgr::startSudokuByGenerator(const Grid& puzzle, const Grid& answer) {
    if (_root)
        _root->startSudokuByGenerator(puzzle, answer);
}

void LayerMgr::restoreSudoku(const GameRecord& record) {
    if (_root)
        _root->restoreSudoku(record);
}

} // namespace tilvaro
