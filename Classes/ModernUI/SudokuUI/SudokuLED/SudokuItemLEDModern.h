#pragma once

#include "ModernUI/SudokuUI/ISudokuItemModern.h"
#include "SudokuUI/SudokuLED/ISudokuItemLED.h"

namespace tilvaro {

class LEDNumberItem;

/// A cell whose number, notes and clue are seven-segment figures. The clue stays in sight until a digit that fits it
/// covers it.
class SudokuItemLEDModern : public ISudokuItemModern, public ISudokuItemLED {
public:
    static SudokuItemLEDModern* create() { return engine::make<SudokuItemLEDModern>(); }
    SudokuItemLEDModern();

    /// A deep, quiet shade that follows from the player's accent colour.
    static engine::Color clueColor();

    /// A whole figure also becomes the cell's number. Any cell but the player's refuses, with a shake.
    void setNumberBits(std::uint8_t bits) override;
    std::uint8_t getOrgNumberBit() const override { return _bits; }
    void addNumberBit(std::uint8_t bits) override;
    void showItemBase(bool show) override;
    void showTutorialInfo(bool show) override;

    void resetItem() override;
    bool setNumber(int number, NumberAnimation animation) override;
    bool setNumbers(DigitSet notes) override;
    void setSudokuItemMode(SudokuItemMode mode) override;
    void setSudokuItemState(SudokuItemState state) override;
    void updateNumberColor() override { refresh(); }

    void selectCandidates(int digit) override;
    void cancelSelectCandidates() override;
    engine::Vec2 getMultiNumberPos(int index) const override;

    void shakeItem() override;
    void blinkItem(bool on) override;
    void fadeNumberItem(bool in, float seconds) override;
    void showInput(bool show) override;
    void setSmallMultiNumber() override {}

private:
    LEDNumberItem* addFigure(engine::Vec2 position, float scale, engine::Color color);
    /// Makes every figure show the cell's state.
    void refresh();
    void refreshNotes(bool inputShown);

    LEDNumberItem* _underlay;
    LEDNumberItem* _clue;
    LEDNumberItem* _figure;
    LEDNumberItem* _tutorialFigure = nullptr;
    engine::Sprite* _noteMarker = nullptr;
    std::array<LEDNumberItem*, GridSize> _notes{}; // Each made on first use.

    std::uint8_t _bits = 0;
    int _markedNote = 0;
    bool _hasUnderlay = false;
    bool _inputShown = true;
};

} // namespace tilvaro
