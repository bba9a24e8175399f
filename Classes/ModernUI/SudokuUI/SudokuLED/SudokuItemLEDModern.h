#pragma once

#include "ModernUI/SudokuUI/ISudokuItemModern.h"
#include "SudokuUI/SudokuLED/LEDItem.h"

namespace tilvaro {

class LEDNumberItem;

/// A cell whose number, notes and clue are seven-segment figures. The clue stays in sight until a digit that fits it
/// covers it.
class SudokuItemLEDModern : public LEDItem<ISudokuItemModern> {
public:
    static SudokuItemLEDModern* create() { return engine::make<SudokuItemLEDModern>(); }
    SudokuItemLEDModern();

    /// A deep, quiet shade that follows from the player's accent colour.
    static engine::Color clueColor();

    void showItemBase(bool show) override;
    void showTutorialInfo(bool show) override;
    void updateNumberColor() override { refresh(); }

    void selectCandidates(int digit) override;
    void cancelSelectCandidates() override;
    engine::Vec2 getMultiNumberPos(int index) const override;

    void shakeItem() override;
    void blinkItem(bool on) override;
    void fadeNumberItem(bool in, float seconds) override;
    void showInput(bool show) override;
    void setSmallMultiNumber() override {}

protected:
    void drawNumber(int /*before*/, NumberAnimation /*animation*/) override { refresh(); }
    void drawNotes() override { refresh(); }
    void drawMode() override { refresh(); }
    /// A cell that turns wrong, or refuses input, shakes.
    void drawState(SudokuItemState before) override;
    void drawRefusal() override { shakeItem(); }
    void drawSegments() override { refresh(); }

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

    int _markedNote = 0;
    bool _hasUnderlay = false;
    bool _inputShown = true;
};

} // namespace tilvaro
