#pragma once

#include "Rules/LEDNumber.h"
#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"
#include "SudokuUI/SudokuLED/ISudokuItemLED.h"

#include <concepts>

namespace tilvaro {

/// A seven-segment cell, over a look's cell base: the rule of its segments, the same in every look.
///
/// The cell's own segments are its clue. Segments that make a whole figure set the cell's number; others stay in
/// sight as a clue until a digit that has all of them covers it. A look derives from this and only draws.
template <std::derived_from<ISudokuItem> Base>
class LEDItem : public Base, public ISudokuItemLED {
public:
    /// A whole figure also becomes the cell's number. Any cell but the player's refuses.
    void setNumberBits(std::uint8_t bits) final {
        if (this->getSudokuItemType() != SudokuItemType::Player) {
            this->drawRefusal();
            return;
        }
        _bits = bits;
        if (const LEDNumber figure = LEDNumber::fromBits(bits); figure.isValid())
            this->setNumber(figure.getDstNumber());
        drawSegments();
    }
    std::uint8_t getOrgNumberBit() const final { return _bits; }
    void addNumberBit(std::uint8_t bits) final { setNumberBits((_bits ^ bits) & ~LEDNumber::WholeDigitBit); }

    /// Whether the cell's own segments are lit but make no whole figure.
    bool hasClue() const { return _bits != 0 && !LEDNumber::fromBits(_bits).isValid(); }
    /// Whether what the cell holds hides the clue: notes, or a number whose figure has all of its segments.
    bool coversClue() const {
        const int number = this->getNumber();
        return this->getSudokuItemMode() == SudokuItemMode::Notes ||
               (number != 0 && (_bits & ~LEDNumber::bitsOf(number)) == 0);
    }

protected:
    LEDItem() : Base(CellKind::LED) {}

    /// The cell's own segments have changed.
    virtual void drawSegments() = 0;

    void resetKind() final {
        _bits = 0;
        drawSegments();
    }

private:
    std::uint8_t _bits = 0;
};

} // namespace tilvaro
