#pragma once

#include "Core/Storage/Bytes.h"
#include "Generator/Search/GridCover.h"
#include "Rules/LEDNumber.h"

namespace tilvaro::SudokuLED {

struct Puzzle {
    Bytes figures; ///< the bit byte of each cell
    Cells answer;
};

/// The standard rules on seven-segment figures: a cell may take the digits whose figure contains its lit segments.
/// The object holds the figures of the puzzle under work.
class DLX : public GridCover {
public:
    explicit DLX(StopFlag stop = {});

    /// Solves a puzzle of digits by the standard rules alone.
    using GridCover::getSudokuAnswer;

    /// Takes up a puzzle of 81 bit bytes and counts its answers. A whole figure that is no digit 1..9 leaves none.
    SudokuAnswer getSudokuAnswer(ByteView figures);

    using GridCover::isSudokuOnlyOneAnswer;

    /// Judges the figures held.
    bool isSudokuOnlyOneAnswer();

    /// Also sets every figure to its whole digit.
    std::optional<Cells> generateCompleteSudoku() override;

    /// The bit bytes of the figures held.
    Bytes getFigures() const;

    /// A puzzle of level 1 (easy) to 4 (expert), which have 26, 27, 9 and no whole digits.
    std::optional<Puzzle> generateIncompleteSudoku(int level);

    using GridCover::makeSudokuIncomplete;

    /// Switches off segments of the figures held as the level asks, with no test of uniqueness.
    void makeSudokuIncomplete(int level);

private:
    void switchOffSpareSegments();

    std::array<LEDNumber, CellCount> _ledNumbers;
};

} // namespace tilvaro::SudokuLED
