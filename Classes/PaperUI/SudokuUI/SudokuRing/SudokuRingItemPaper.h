#pragma once

#include "PaperUI/SudokuUI/PaperCellBase.h"
#include "SudokuUI/SudokuRing/RingGeometry.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// The paper look's disc: 702 points across, like its square boards.
inline constexpr RingGeometry PaperRing{27, 36};

/// A cell of the paper ring board. It only writes its number and notes into its sector, in the paper's ink and pencil;
/// the board shades the highlights and takes the touches.
class SudokuRingItemPaper : public PaperCellBase {
public:
    SudokuRingItemPaper();

    /// Moves the cell's origin to the middle of that sector of the disc.
    void setCoordinate(Cell cell);
    /// `callback` runs whenever the blink level changes.
    void setRenderUpdateCallback(engine::NodeCallback callback) { _renderUpdateCallback = std::move(callback); }
    bool isBlinking() const;
    /// 0..255.
    int getBlinkLevel() const { return _blinkLevel; }

    void updateNumberColor() override { refresh(); }

    void selectCandidates(int digit) override;
    void cancelSelectCandidates() override;
    engine::Vec2 getMultiNumberPos(int index) const override;

    void shakeItem() override;
    void blinkItem(bool on) override;
    void fadeNumberItem(bool in, float seconds) override;
    void showInput(bool show) override;
    void setSmallMultiNumber() override {}
    // The cells take no touches, so they have no tags.
    void onItemDoubleClicked() override {}
    void onItemLongPressed() override {}

    const engine::Label& getNumberLabel() const { return *_numberLabel; }

protected:
    void drawNumber(int /*before*/, NumberAnimation /*animation*/) override { refresh(); }
    void drawNotes() override { refresh(); }
    void drawMode() override { refresh(); }

private:
    float noteBearing(int index) const;
    engine::Label* createNumberItem(int digit);
    /// Makes the labels show the cell's state.
    void refresh();

    Cell _cell;
    engine::Sprite* _noteMarker;
    engine::Label* _numberLabel;
    std::array<engine::Label*, GridSize> _notes{}; // Each made on first use.
    int _markedNote = 0;
    int _blinkLevel = 255;
    bool _inputShown = true;
    engine::NodeCallback _renderUpdateCallback;
};

} // namespace tilvaro
