#pragma once

#include "ClassicUI/SudokuUI/ISudokuItemClassic.h"
#include "SudokuUI/SudokuLED/LEDFigureCell.h"

namespace tilvaro {

/// A classic cell whose number and notes are seven-segment figures. The segments of its clue stay in sight, in a
/// colour of their own, until a digit that has all of them covers them; a faint 8 marks a cell still to be filled.
class SudokuItemLED : public LEDFigureCell<ISudokuItemClassic> {
public:
    static SudokuItemLED* create() { return engine::make<SudokuItemLED>(); }
    SudokuItemLED();

    /// Of the clue's segments, and of the digit of a cell that shows only them.
    static engine::Color clueColor();

protected:
    /// The square of every classic cell.
    void drawNoteMarker(std::optional<engine::Vec2> center) override { showNoteMarker(center); }
};

} // namespace tilvaro
