/*
 * Gives the seven-segment cell its paper scales and colours, and blinks it through its wash.
 */
#include "PaperUI/SudokuUI/SudokuLED/SudokuItemLEDPaper.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Color PickedNoteMarker{75, 100, 153};

} // namespace

IXSudokuItemLED::IXSudokuItemLED()
    : LEDFigureCell({.figureScale = 0.7F,
                     .noteScale = 0.25F,
                     .underlayOpacity = 30,
                     .clue = ClueColor,
                     .number = paletteOf(Look::Paper).input,
                     .layers = {},
                     .marker = {.color = PickedNoteMarker, .scale = 1.2F}}) {}

void IXSudokuItemLED::blinkItem(bool on) {
    // Until the board has taken the cell in there is no wash, and the call does nothing.
    if (Sprite* wash = getItemBase())
        blinkTile(*wash, on);
}

} // namespace tilvaro
