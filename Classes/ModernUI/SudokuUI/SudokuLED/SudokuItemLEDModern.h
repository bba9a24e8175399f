#pragma once

#include "ModernUI/SudokuUI/ISudokuItemModern.h"
#include "SudokuUI/SudokuLED/LEDFigureCell.h"

namespace tilvaro {

/// A cell whose number, notes and clue are seven-segment figures. The clue stays in sight until a digit that fits it
/// covers it.
class SudokuItemLEDModern : public LEDFigureCell<ISudokuItemModern> {
public:
    static SudokuItemLEDModern* create() { return engine::make<SudokuItemLEDModern>(); }
    SudokuItemLEDModern();

    /// A deep, quiet shade that follows from the player's accent colour.
    static engine::Color clueColor();

    void blinkItem(bool on) override;
};

} // namespace tilvaro
