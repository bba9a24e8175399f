#pragma once

#include "Engine/Rendering/Sprite.h"
#include "SudokuUI/SudokuLED/LEDItem.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"
#include "Toolkit/Feedback.h"

#include <array>
#include <optional>
#include <string>

namespace tilvaro {

/// What a look chooses in the drawing of its seven-segment cells: sizes, colours and the order of the figures.
struct LEDFigureStyle {
    /// Z orders of the figures within the cell; equal ones stand in the order in which they are made.
    struct Layers {
        int underlay = 0;
        int clue = 0;
        int number = 0;
        int sample = 0;
        int notes = 0;
    };
    /// A picture beside the cell, behind all cells, under the marked note.
    struct Marker {
        std::string picture = "candidates-base.png";
        engine::Color color = engine::colors::White;
        float scale = 1;
    };

    /// Of the number, the clue, the faint 8 and the tutorial's sample, against the figures' own size.
    float figureScale = 0;
    float noteScale = 0;
    /// Of the faint 8 under a cell that is still to be filled.
    int underlayOpacity = 255;
    engine::Color underlay = engine::colors::Black;
    /// Of the clue's segments and of the tutorial's sample.
    engine::Color clue;
    /// Of the number's figure until the cell first draws its state.
    engine::Color number;
    Layers layers;
    /// Unless the look draws the marker itself.
    Marker marker;
};

/// Makes the tile fade in and out until it is told to stop, and then fade out.
void blinkTile(engine::Node& tile, bool on);

/// A seven-segment cell drawn in figures, over a look's cell base: its number, the clue that stays in sight until a
/// digit that has all of its segments covers it, a faint 8 under a cell still to be filled, the notes, and the
/// tutorial's sample of an incomplete figure.
///
/// The look gives its style and, if it likes, a marker of its own; it draws nothing else.
template <std::derived_from<ISudokuItem> Base>
class LEDFigureCell : public LEDItem<Base> {
public:
    void showItemBase(bool show) override {
        _hasUnderlay = show;
        refresh();
    }
    void showTutorialInfo(bool show) override;

    engine::Vec2 getMultiNumberPos(int index) const override {
        const engine::Vec2 slot{static_cast<float>(index % 3), static_cast<float>(2 - index / 3)};
        return (slot * 2 + engine::Vec2{1.5F, 1.5F}) * (Base::Side / 7);
    }

    void shakeItem() override { shake(*_figure, Base::Center); }
    void fadeNumberItem(bool in, float seconds) override {
        _figure->stopAllActions();
        _figure->runAction(engine::act::fadeTo(seconds, in ? 255 : 0));
    }
    void showInput(bool show) override {
        _inputShown = show;
        refresh();
    }
    void setSmallMultiNumber() override {}

    /// The figure of the number.
    const LEDNumberItem& figure() const { return *_figure; }
    const LEDNumberItem& clue() const { return *_clue; }
    /// The faint 8.
    const LEDNumberItem& underlay() const { return *_underlay; }
    /// Null for a note that has never been shown.
    const LEDNumberItem* note(int digit) const { return _notes[digit - 1]; }

protected:
    explicit LEDFigureCell(LEDFigureStyle style)
        : _style(std::move(style)),
          _underlay(addFigure(Base::Center, _style.figureScale, _style.underlay, _style.layers.underlay)),
          _clue(addFigure(Base::Center, _style.figureScale, _style.clue, _style.layers.clue)),
          _figure(addFigure(Base::Center, _style.figureScale, _style.number, _style.layers.number)) {
        _underlay->setOpacity(_style.underlayOpacity);
    }

    /// Shows the marker of the marked note centred there, in the cell's coordinates, or hides it.
    virtual void drawNoteMarker(std::optional<engine::Vec2> center);

    void drawNumber(int /*before*/, NumberAnimation /*animation*/) override { refresh(); }
    void drawNotes() override { refresh(); }
    void drawMode() override { refresh(); }
    /// A cell that turns wrong, or refuses input, shakes.
    void drawState(SudokuItemState before) override {
        if (before == SudokuItemState::Normal && this->getSudokuItemState() == SudokuItemState::Error)
            shakeItem();
        refresh();
    }
    void drawRefusal() override { shakeItem(); }
    void drawSegments() override { refresh(); }
    void drawType() override { refresh(); }
    void drawNumberColor(NumberAnimation /*animation*/) override { refresh(); }
    void drawNoteColors() override { refresh(); }
    void drawNoteBase(int /*digit*/, bool /*animate*/) override { refresh(); }

    /// Makes every figure show the cell's state.
    void refresh();

private:
    /// The faint 8 is every segment lit.
    static constexpr int AllSegments = 8;
    static constexpr float SampleFadeTime = 0.3F;

    LEDNumberItem* addFigure(engine::Vec2 position, float scale, engine::Color color, int zOrder) {
        auto* figure = this->template add<LEDNumberItem>();
        figure->setPosition(position);
        figure->setScale(scale);
        figure->setColor(color);
        figure->setZOrder(zOrder);
        return figure;
    }
    void refreshNotes(bool inputShown);

    LEDFigureStyle _style;
    LEDNumberItem* _underlay;
    LEDNumberItem* _clue;
    LEDNumberItem* _figure;
    LEDNumberItem* _sample = nullptr;
    engine::Sprite* _noteMarker = nullptr;
    std::array<LEDNumberItem*, GridSize> _notes{}; // Each made on first use.

    bool _hasUnderlay = false;
    bool _inputShown = true;
};

template <std::derived_from<ISudokuItem> Base>
void LEDFigureCell<Base>::showTutorialInfo(bool show) {
    if (show && !_sample) {
        LEDNumber sample = LEDNumber::fromBits(LEDNumber::bitsOf(9));
        sample.removeRandomBit();
        sample.removeRandomBit();
        _sample = addFigure(Base::Center, _style.figureScale, _style.clue, _style.layers.sample);
        _sample->setNumberBits(sample.getNumberBit());
        _sample->setOpacity(0);
    }
    if (_sample) {
        _sample->stopAllActions();
        _sample->runAction(engine::act::fadeTo(SampleFadeTime, show ? 255 : 0));
    }
}

template <std::derived_from<ISudokuItem> Base>
void LEDFigureCell<Base>::refresh() {
    const bool inputShown = _inputShown || this->getSudokuItemType() == SudokuItemType::Given;
    const int number = inputShown ? this->getNumber() : 0;
    const bool showsNotes = inputShown && this->getSudokuItemMode() == SudokuItemMode::Notes;

    _figure->setNumber(number != 0 ? number : -1);
    _figure->setColor(this->colorOf(this->getNumColor()));
    _underlay->setNumber(_hasUnderlay && number == 0 && !showsNotes ? AllSegments : -1);

    // While the input is hidden, so is what covers the clue.
    if (this->hasClue() && !(inputShown && this->coversClue()))
        _clue->setNumberBits(this->getOrgNumberBit());
    else
        _clue->reset();
    refreshNotes(inputShown);
}

template <std::derived_from<ISudokuItem> Base>
void LEDFigureCell<Base>::refreshNotes(bool inputShown) {
    std::optional<engine::Vec2> marker;
    for (int digit = 1; digit <= GridSize; ++digit) {
        const bool shown = inputShown && this->isNoteShow(digit);
        const engine::Color color = this->colorOf(this->getNoteColor(digit));
        LEDNumberItem*& note = _notes[digit - 1];
        if (shown && !note) {
            note = addFigure(getMultiNumberPos(digit - 1), _style.noteScale, color, _style.layers.notes);
            note->setNumber(digit);
        }
        if (note) {
            note->setVisible(shown);
            note->setColor(color);
        }
        // The cell has one marker, for the note that the player has picked.
        if (shown && !marker && this->isNoteBaseShow(digit))
            marker = getMultiNumberPos(digit - 1);
    }
    drawNoteMarker(marker);
}

template <std::derived_from<ISudokuItem> Base>
void LEDFigureCell<Base>::drawNoteMarker(std::optional<engine::Vec2> center) {
    if (center && !_noteMarker) {
        _noteMarker = engine::make<engine::Sprite>(_style.marker.picture);
        _noteMarker->setColor(_style.marker.color);
        _noteMarker->setScale(_style.marker.scale);
        // Beside the cell and behind all cells, where it does not split the draw call of the figures.
        this->getParent()->addChild(_noteMarker, this->getZOrder() - 1);
    }
    if (_noteMarker)
        _noteMarker->setVisible(center.has_value());
    if (center)
        _noteMarker->setPosition(this->getPosition() + *center);
}

} // namespace tilvaro
