#pragma once

#include "Core/Singleton.h"
#include "Toolkit/IRootLayer.h"

#include <vector>

namespace tilvaro {

/// The front of the root layer: pages reach the page stack, the top bar and the game through it.
/// Without a root, requests do nothing.
class LayerMgr : public Singleton<LayerMgr> {
public:
    IRootLayer* getRoot() const { return _root; }
    void setRoot(IRootLayer* root) { _root = root; }

    // The page stack.

    /// The size to create pages with: the screen below the top bar.
    engine::Size getPageSize() const;
    /// The page on top of the stack; null before the main menu is built.
    ILayer* getCurLayer() const;
    /// Slides the page in over the current one.
    void addLayerAndShow(ILayer* page);
    /// `addLayerAndShow`, with the usual exit callback, which pops the page.
    void openPage(ILayer* page);
    /// Slides the current page out and releases it. The main menu stays.
    void exitCurLayer();

    // Changes to the top bar and the background, honoured only while `page` is the current page.

    void setTopLeftButton(const ILayer* page, TOP_LEFT_BUTTON_TYPE kind);
    void setTopRightButton(const ILayer* page, TOP_RIGHT_BUTTON_TYPE kind);
    void setTopTitle(const ILayer* page, const std::string& title);
    void changeBackgroundOpacity(const ILayer* page, int opacity);

    /// Asks the current page again whether it wants to save energy.
    void changeEnergyMode();
    /// Detaches a large tree now and frees it later, so that no slide stutters.
    void delayRemoveNode(engine::Node* node);

    // Overlays, which are offered the back key first. Pages join through `ILayer::setAsTopLayer`.

    void addLayerToTop(ILayer* page);
    void removeTopLayer(const ILayer* page);
    /// Offers the back key to the overlays, newest first, and returns whether one took it.
    bool offerBackToTopLayers();

    // Games.

    /// `level` is the level of a collection, or the technique to train.
    void startSudoku(SudokuType type, SudokuDifficulty difficulty, int level, SudokuGameMode mode);
    void startSudokuByInput(const Grid& puzzle, const Grid& answer);
    void startSudokuByGenerator(const Grid& puzzle, const Grid& answer);
    /// Continues a saved collection level or ordinary game; other records are ignored.
    void restoreSudoku(const GameRecord& record);

private:
    friend Singleton;
    LayerMgr() = default;

    bool isCurrent(const ILayer* page) const { return page && page == getCurLayer(); }

    IRootLayer* _root = nullptr;
    std::vector<ILayer*> _topLayers; // Newest first.
};

} // namespace tilvaro
