#pragma once

#include "Core/Grid/Grid.h"
#include "Core/Names.h"
#include "Engine/Base/Geometry.h"
#include "Toolkit/TopBarButtons.h"

#include <string>

namespace engine {
class Node;
}

namespace tilvaro {

class GameRecord;
class ILayer;

/// What `LayerMgr` needs of the root layer, which stands above every page that uses it. See there for the contracts.
class IRootLayer {
public:
    /// Whether the first page is in place and the loading screen has gone.
    virtual bool isInitCompleted() const = 0;
    virtual engine::Size getPageSize() const = 0;
    virtual ILayer* getCurLayer() const = 0;
    virtual void addLayerAndShow(ILayer* page) = 0;
    virtual void exitCurLayer() = 0;

    virtual void setTopLeftButton(TOP_LEFT_BUTTON_TYPE kind) = 0;
    virtual void setTopRightButton(TOP_RIGHT_BUTTON_TYPE kind) = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void changeBackgroundOpacity(int opacity) = 0;
    virtual void changeEnergyMode() = 0;
    virtual void addDelayRemoveNode(engine::Node* node) = 0;

    virtual void startSudoku(SudokuType type, SudokuDifficulty difficulty, int level, SudokuGameMode mode) = 0;
    virtual void startSudokuByInput(const Grid& puzzle, const Grid& answer) = 0;
    virtual void startSudokuByGenerator(const Grid& puzzle, const Grid& answer) = 0;
    virtual void restoreSudoku(const GameRecord& record) = 0;

    /// Stores the game in progress for the next launch; false when there is none, or storing failed.
    virtual bool saveGame() const = 0;
    /// Whether the program is ending because the root could not start.
    virtual bool hasFailed() const = 0;

protected:
    ~IRootLayer() = default;
};

} // namespace tilvaro
