#pragma once

#include <cstdint>

namespace tilvaro {

/// The second base of every look's seven-segment cell. Bytes of segments are those of `LEDNumber`.
class ISudokuItemLED {
public:
    virtual ~ISudokuItemLED() = default;

    /// Fades a sample of an incomplete figure in or out.
    virtual void showTutorialInfo(bool show) = 0;
    /// The cell's own segments: its clue, or what the player has switched on in the calculator.
    virtual std::uint8_t getOrgNumberBit() const = 0;
    /// Toggles these among the cell's own segments, and redraws the figure.
    virtual void addNumberBit(std::uint8_t bits) = 0;
    /// Shows or hides the faint figure of all seven segments under a cell that is still to be filled.
    virtual void showItemBase(bool show) = 0;
};

} // namespace tilvaro
