/*
 * Shows the hardest puzzle with a start button and the time spent on it, leaving the board and the
 * saved game to the base class.
 */
#include "ModernUI/Pages/Collections/SudokuHardestSelectLayerModern.h"

#include "Core/Common/CommonFunc.h"
#include "Core/Texts/StringMgr.h"
#include "Generator/CollectionProgress.h"

namespace tilvaro {

SudokuHardestSelectLayerModern::SudokuHardestSelectLayerModern(engine::Size size)
    : CollectionPuzzlePage(SudokuType::Hardest, size) {
    constexpr float ButtonWidth = 686;
    addButton(StringMgr::getInstance()->getTextOfStartGame(), ButtonWidth, {size.width / 2, ButtonHeight / 2},
              [this] { onStart(); });
}

void SudokuHardestSelectLayerModern::updateLayer() {
    // Level 0 matches the level that onStart passes to play.
    requestPuzzle(0);
    updateSpentTime();
}

void SudokuHardestSelectLayerModern::updateSpentTime() {
    // No stored time counts as 0, and anything below a second shows as dashes.
    const int seconds = collections::hardestSpentTime().value_or(0);
    setPageText(StringMgr::getInstance()->getTextOfSpentTimeTitle() +
                (seconds < 1 ? "--:--:--" : CommonFunc::formatTime(seconds)));
}

} // namespace tilvaro
