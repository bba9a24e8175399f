/*
 * Blinks a tile in a 1.8-second cycle; earlier actions stop first, because an endless blink would
 * otherwise run on beside the closing fade.
 */
#include "SudokuUI/SudokuLED/LEDFigureCell.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float BlinkFadeTime = 0.6F;
constexpr float BlinkPause = 0.3F;

} // namespace

void blinkTile(Node& tile, bool on) {
    tile.stopAllActions();
    const Action dim = act::fadeOut(BlinkFadeTime);
    const Action pause = act::delay(BlinkPause);
    tile.runAction(on ? act::repeatForever(act::sequence({act::fadeIn(BlinkFadeTime), pause, dim, pause})) : dim);
}

} // namespace tilvaro
