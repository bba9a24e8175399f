#pragma once

#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"
#include "SudokuUI/SudokuRing/RingGeometry.h"

#include <array>

namespace engine {
class Label;
}

namespace tilvaro {

/// The classic look's disc: 620 points across, a hub of 40 and nine rings of 30.
inline constexpr RingGeometry ClassicRing{40, 30};

/// A cell of the classic ring board. It only writes its number, or its notes along the arc of its sector; the board
/// paints the disc and takes the touches.
class SudokuRingItem : public ISudokuItem {
public:
    static SudokuRingItem* create() { return engine::make<SudokuRingItem>(); }
    SudokuRingItem();

    /// Moves the cell's origin to the middle of that sector of that ring.
    void setCoordinate(Cell cell);
    /// `callback` runs whenever the blink level changes.
    void setRenderUpdateCallback(engine::NodeCallback callback) { _renderUpdateCallback = std::move(callback); }
    bool isBlinking() const;
    /// 0..255, by which the board shows the blink.
    int getBlinkLevel() const { return _blinkLevel; }

    /// The colour of a number of this cell's type and state.
    engine::Color numberColor() const;
    void updateNumberColor() override { refresh(); }

    engine::Vec2 getMultiNumberPos(int index) const override;
    void shakeItem() override;
    void blinkItem(bool on) override;
    void fadeNumberItem(bool in, float seconds) override;
    void showInput(bool show) override;
    void setSmallMultiNumber() override {}

    const engine::Label& numberLabel() const { return *_number; }
    /// Null for a note that has never been shown.
    const engine::Label* noteLabel(int digit) const { return _notes[digit - 1]; }

protected:
    void drawNumber(int /*before*/, NumberAnimation /*animation*/) override { refresh(); }
    void drawNotes() override { refresh(); }
    void drawMode() override { refresh(); }

private:
    float noteBearing(int index) const;
    void refresh();

    Cell _cell;
    engine::Node* _numberLayer;
    engine::Node* _noteLayer;
    engine::Label* _number;
    std::array<engine::Label*, GridSize> _notes{}; // Each made on first use.
    int _blinkLevel = 255;
    engine::NodeCallback _renderUpdateCallback;
};

} // namespace tilvaro
