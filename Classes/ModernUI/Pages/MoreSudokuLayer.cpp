/*
 * Lists the game variants as cards and passes the tapped one to whoever set _selectCallback.
 */
#include "ModernUI/Pages/MoreSudokuLayer.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Pages/SudokuListItem.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

MoreSudokuLayer::MoreSudokuLayer(Size size) : TitledPage(size, StringMgr::getInstance()->getTextOfMoreSudoku()) {
    addChild(SudokuListItem::createList(size, ConfigStringMgr::getGameList(), [this](SudokuType type) {
        // The choice is reported before the page is left, so the receiver knows it by the time of
        // the exit callback.
        notify(_selectCallback, type);
        runExitCallback();
    }));
}

} // namespace tilvaro
