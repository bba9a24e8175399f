#pragma once

#include "ModernUI/SudokuUI/ISudokuItemModern.h"
#include "SudokuUI/SudokuRing/RingGeometry.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// The modern look's disc: 750 points across.
inline constexpr RingGeometry ModernRing{33, 38};

/// A cell of the ring board. It only writes its number and notes into its sector; the board paints the highlights and
/// takes the touches.
class SudokuRingItemModern : public ISudokuItemModern {
public:
    static SudokuRingItemModern* create() { return engine::make<SudokuRingItemModern>(); }
    SudokuRingItemModern();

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

/// Adds a white label for a digit, so that the digit looks centred at `position`.
engine::Label* addDigitLabel(engine::Node& parent, float fontSize, engine::Vec2 position);

} // namespace tilvaro
