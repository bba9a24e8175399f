/*
 * Configures the shared LED figure cell with the modern look's sizes and colours, and makes its
 * tile blink. The clue colour is worked out while the cell is being constructed, from the accent
 * colour of that moment.
 */
#include "ModernUI/SudokuUI/SudokuLED/SudokuItemLEDModern.h"

#include "Core/Looks/ColorMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Core/Looks/ThemeMgr.h"

namespace tilvaro {

using namespace engine;

// Has to be static: the constructor calls it for an argument of the base class, before the base
// exists.
Color SudokuItemLEDModern::clueColor() {
    // At full strength the turned accent colour would pass for the red of an error.
    constexpr float HueTurn = 120;
    constexpr float Saturation = 0.5F;
    constexpr float Lightness = 0.36F;
    const Color turned = ThemeMgr::getInstance()->addDefaultColor(HueTurn);
    return ColorMgr::setColorLightness(ColorMgr::setColorSaturation(turned, Saturation), Lightness);
}

SudokuItemLEDModern::SudokuItemLEDModern()
    : LEDFigureCell({.figureScale = 0.7F,
                     .noteScale = 0.25F,
                     .underlayOpacity = 20,
                     .clue = clueColor(),
                     .number = ColorMgrModern::Input,
                     .layers = {},
                     .marker = {.color = ColorMgrModern::Input}}) {}

void SudokuItemLEDModern::blinkItem(bool on) {
    // A cell without a tile ignores the call.
    if (Sprite* tile = getItemBase())
        blinkTile(*tile, on);
}

} // namespace tilvaro
