/*
 * Builds the classic seven-segment cell by handing scales, theme colours and layer order to the
 * shared figure cell.
 */
#include "ClassicUI/SudokuUI/SudokuLED/SudokuItemLED.h"

#include "Core/Looks/ThemeMgr.h"

namespace tilvaro {

using namespace engine;

Color SudokuItemLED::clueColor() {
    constexpr float HueTurn = 120;
    return ThemeMgr::getInstance()->addDefaultColor(HueTurn).withAlpha(255);
}

SudokuItemLED::SudokuItemLED()
    : LEDFigureCell({.figureScale = 0.6F,
                     .noteScale = 0.25F,
                     .underlay = ThemeMgr::getInstance()->getColorOfLEDNumberBase(),
                     .clue = clueColor(),
                     .number = playerColor(),
                     .layers = {.underlay = -1, .clue = 0, .number = 1, .sample = -1, .notes = 1}}) {
    // Runs in this constructor because virtual calls made in the base's cannot reach this class's
    // overrides.
    refresh();
}

} // namespace tilvaro
