#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"
#include "SudokuUI/SudokuRing/RingGeometry.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

#include <array>
#include <cmath>
#include <concepts>
#include <string_view>

namespace tilvaro {

/// A cell of a ring board, over a look's cell base: where its number and notes stand in its sector, how it blinks,
/// shakes and fades, and which note is marked. It takes no touches and paints no highlight: the board does both, and
/// shows the blink by the level that the cell reports. A look derives from this, makes the labels and colours them.
template <std::derived_from<ISudokuItem> Base>
class RingItem : public Base {
public:
    /// How far each row of notes, from the hub outwards, stands off the middle of its third of the ring.
    using RowShifts = std::array<float, 3>;

    /// Moves the cell's origin to the middle of that sector of that ring.
    void setCoordinate(Cell cell) {
        _cell = cell;
        this->setPosition(_geometry.middleOf(cell));
    }
    /// `callback` runs whenever the blink level or a flag of the selection changes.
    void setRenderUpdateCallback(engine::NodeCallback callback) { _renderUpdateCallback = std::move(callback); }
    bool isBlinking() const { return this->isScheduled(BlinkTimer); }
    /// 0..255, by which the board shows the blink.
    int getBlinkLevel() const { return _blinkLevel; }

    const engine::Label& numberLabel() const { return *_number; }
    /// Null for a note that has never been shown.
    const engine::Label* noteLabel(int digit) const { return _notes[digit - 1]; }

    /// Notes stand in three rows of three across the sector, 1 to 3 nearest the hub.
    engine::Vec2 getMultiNumberPos(int index) const override {
        const int row = index / 3;
        const float third = _geometry.ringWidth() / 3;
        const float radius = _geometry.hubRadius() + _geometry.ringWidth() * static_cast<float>(_cell.y) +
                             third * (static_cast<float>(row) + 0.5F) + _rowShifts[row];
        return _geometry.pointAt(noteBearing(index), radius) - this->getPosition();
    }

    void shakeItem() override { shake(*_number, _numberHome, ShakeReach); }

    void blinkItem(bool on) override {
        this->unschedule(BlinkTimer);
        // By the time that passes, not by frames, so that the blink lasts as long at any frame rate.
        if (on)
            this->schedule(BlinkTimer, BlinkInterval, [this, steps = 0.F](float elapsed) mutable {
                steps += elapsed / BlinkInterval;
                _blinkLevel = static_cast<int>(std::abs(std::remainder(steps, 2 * BlinkLevels)));
                notify(_renderUpdateCallback, this);
            });
        _blinkLevel = 0;
        notify(_renderUpdateCallback, this);
    }

    void fadeNumberItem(bool in, float seconds) override {
        _number->stopAllActions();
        _number->runAction(engine::act::fadeTo(seconds, in ? 255 : 0));
    }

    /// Hides the player's number and notes, never a given.
    void showInput(bool show) override {
        _inputShown = show;
        refresh();
    }
    void setSmallMultiNumber() override {}

protected:
    RingItem(RingGeometry geometry, RowShifts rowShifts)
        : Base(CellKind::Ring), _geometry(geometry), _rowShifts(rowShifts) {}

    void drawNumber(int /*before*/, NumberAnimation /*animation*/) override { refresh(); }
    void drawNotes() override { refresh(); }
    void drawMode() override { refresh(); }
    void drawType() override { refresh(); }
    void drawState(SudokuItemState /*before*/) override { refresh(); }
    void drawNumberColor(NumberAnimation /*animation*/) override { refresh(); }
    void drawNoteColors() override { refresh(); }
    void drawNoteBase(int /*digit*/, bool /*animate*/) override { refresh(); }
    void drawHighlight() override {
        Base::drawHighlight();
        notify(_renderUpdateCallback, this);
    }
    void drawSelected() override {
        Base::drawSelected();
        notify(_renderUpdateCallback, this);
    }
    void drawCurrent() override {
        Base::drawCurrent();
        notify(_renderUpdateCallback, this);
    }

    /// Makes the labels show the cell's state.
    virtual void refresh() = 0;
    /// Makes the label of a note, placed and turned to face outwards.
    virtual engine::Label* createNote(int digit) = 0;
    /// Colours a note that is shown, in the colour of its role.
    virtual void colourNote(engine::Label& /*note*/, engine::Color /*color*/) {}

    /// The label of the number; its place now is where it comes back to after a shake.
    void setNumberLabel(engine::Label& label) {
        _number = &label;
        _numberHome = label.getPosition();
    }
    engine::Label& number() { return *_number; }
    /// Drawn under the note that the player has picked, and turned with it.
    void setNoteMarker(engine::Sprite& marker) {
        _marker = &marker;
        _marker->setVisible(false);
    }

    /// Whether the number and notes are to be seen.
    bool isInputShown() const { return _inputShown || this->getSudokuItemType() == SudokuItemType::Given; }

    /// The bearing of a note: a quarter of the sector apart, from a quarter in.
    float noteBearing(int index) const {
        return RingGeometry::SectorAngle * (static_cast<float>(_cell.x) + static_cast<float>(index % 3 + 1) / 4);
    }

    /// Shows the cell's notes, if `shown`, each label made on first use, with the marker under the picked note.
    void refreshNotes(bool shown) {
        bool marked = false;
        if (_marker)
            _marker->setVisible(false);
        for (int digit = 1; digit <= GridSize; ++digit) {
            const bool noteShown = shown && this->isNoteShow(digit);
            engine::Label*& note = _notes[digit - 1];
            if (noteShown && !note)
                note = createNote(digit);
            if (!note)
                continue;
            note->setVisible(noteShown);
            colourNote(*note, this->colorOf(this->getNoteColor(digit)));
            if (noteShown && !marked && this->isNoteBaseShow(digit) && _marker) {
                marked = true;
                _marker->setPosition(getMultiNumberPos(digit - 1));
                _marker->setRotation(note->getRotation());
                _marker->setVisible(true);
            }
        }
    }

private:
    static constexpr float ShakeReach = 2;
    static constexpr std::string_view BlinkTimer = "blink";
    /// The time in which the blink level moves by one, so that it comes and goes in about two seconds.
    static constexpr float BlinkInterval = 0.004F;
    static constexpr float BlinkLevels = 255;

    RingGeometry _geometry;
    RowShifts _rowShifts;
    Cell _cell;
    engine::Label* _number = nullptr;
    engine::Vec2 _numberHome;
    engine::Sprite* _marker = nullptr;
    std::array<engine::Label*, GridSize> _notes{}; // Each made on first use.
    int _blinkLevel = 255;
    bool _inputShown = true;
    engine::NodeCallback _renderUpdateCallback;
};

} // namespace tilvaro
