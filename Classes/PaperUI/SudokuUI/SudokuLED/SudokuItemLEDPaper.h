#pragma once

#include "PaperUI/SudokuUI/PaperCellBase.h"
#include "SudokuUI/SudokuLED/LEDItem.h"

namespace tilvaro {

class LEDNumberItem;

/// A paper cell whose number, notes and clue are seven-segment figures: the clue in a pink pencil, which stays in
/// sight until a digit that fits it covers it. Its wash, disc and tags are those of every paper cell.
class IXSudokuItemLED : public LEDItem<PaperCellBase> {
public:
    /// The pencil of the clue and of figures that are no digit.
    static constexpr engine::Color ClueColor{234, 129, 133};

    IXSudokuItemLED();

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

    /// The figure of the number.
    const LEDNumberItem& getFigure() const { return *_figure; }
    const LEDNumberItem& getClueFigure() const { return *_clue; }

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

/// The cell of the paper LED board.
class SudokuItemLEDPaper final : public IXSudokuItemLED {};

} // namespace tilvaro
