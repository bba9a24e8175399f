#pragma once

#include "ClassicUI/SudokuUI/ISudokuItemClassic.h"
#include "SudokuUI/SudokuLED/LEDItem.h"

#include <array>

namespace tilvaro {

class LEDNumberItem;

/// A classic cell whose number and notes are seven-segment figures. The segments of its clue stay in sight, in a
/// colour of their own, until a digit that has all of them covers them; a faint 8 marks a cell still to be filled.
class SudokuItemLED : public LEDItem<ISudokuItemClassic> {
public:
    static SudokuItemLED* create() { return engine::make<SudokuItemLED>(); }
    SudokuItemLED();

    /// Of the clue's segments, and of the digit of a cell that shows only them.
    static engine::Color clueColor();

    void showItemBase(bool show) override;
    void showTutorialInfo(bool show) override;
    void updateNumberColor() override { refresh(); }

    void selectCandidates(int digit) override;
    void cancelSelectCandidates() override;
    engine::Vec2 getMultiNumberPos(int index) const override;

    void shakeItem() override;
    void fadeNumberItem(bool in, float seconds) override;
    void showInput(bool show) override;
    void setSmallMultiNumber() override {}

    const LEDNumberItem& figure() const { return *_figure; }
    const LEDNumberItem& clue() const { return *_clue; }
    const LEDNumberItem& underlay() const { return *_underlay; }
    /// Null for a note that has never been shown.
    const LEDNumberItem* note(int digit) const { return _notes[digit - 1]; }

protected:
    void drawNumber(int /*before*/, NumberAnimation /*animation*/) override { refresh(); }
    void drawNotes() override { refresh(); }
    void drawMode() override { refresh(); }
    /// A cell that turns wrong, or refuses input, shakes.
    void drawState(SudokuItemState before) override;
    void drawRefusal() override { shakeItem(); }
    void drawSegments() override { refresh(); }

private:
    LEDNumberItem* addFigure(engine::Vec2 position, float scale, engine::Color color, int zOrder);
    /// Makes every figure show the cell's state.
    void refresh();

    LEDNumberItem* _underlay;
    LEDNumberItem* _clue;
    LEDNumberItem* _figure;
    LEDNumberItem* _tutorialFigure = nullptr;
    std::array<LEDNumberItem*, GridSize> _notes{}; // Each made on first use.
    int _markedNote = 0;
    bool _hasUnderlay = false;
    bool _inputShown = true;
};

} // namespace tilvaro
