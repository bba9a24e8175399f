#pragma once

#include "PaperUI/SudokuUI/PaperCellBase.h"
#include "SudokuUI/SudokuLED/LEDFigureCell.h"

namespace tilvaro {

/// A paper cell whose number, notes and clue are seven-segment figures: the clue in a pink pencil, which stays in
/// sight until a digit that fits it covers it. Its wash, disc and tags are those of every paper cell.
class IXSudokuItemLED : public LEDFigureCell<PaperCellBase> {
public:
    /// The pencil of the clue and of figures that are no digit.
    static constexpr engine::Color ClueColor{234, 129, 133};

    IXSudokuItemLED();

    void blinkItem(bool on) override;
};

/// The cell of the paper LED board.
class SudokuItemLEDPaper final : public IXSudokuItemLED {};

} // namespace tilvaro
