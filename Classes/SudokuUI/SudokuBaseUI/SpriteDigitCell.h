#pragma once

#include "Engine/Rendering/Sprite.h"
#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"
#include "Toolkit/Feedback.h"

#include <concepts>

namespace tilvaro {

/// How the sprites of a cell's markers come and go.
namespace cellsprites {

/// Stops what the sprite was doing and shows or hides it whole.
void showAtOnce(engine::Sprite& sprite, bool show);
/// Shows the sprite and fades it in to that colour; one that was transparent takes the colour at once.
void fadeIn(engine::Sprite& sprite, engine::Color color);
/// Fades the sprite out and then hides it.
void fadeOut(engine::Sprite& sprite);
/// Shows or hides a marker in that colour, fading it or at once.
void showMarker(engine::Sprite& marker, bool show, engine::Color color, bool animate);

/// A number comes in as the animation says: fading in, or shrinking to its size from far larger.
void animateArrival(engine::Sprite& number, NumberAnimation animation);
/// A number leaves as the animation says, fading out, shrinking away or at once, and then is removed.
void animateLeaving(engine::Sprite& number, NumberAnimation animation);
/// Sets the colour, or tints to it for `NumberAnimation::Tint`.
void colorNumber(engine::Sprite& number, engine::Color color, NumberAnimation animation);

} // namespace cellsprites

/// A plain cell that writes its number and notes as sprites in the board's batches, over a look's cell base: how they
/// come, go, change colour and take their markers, the same in every look that draws digits from a texture.
///
/// The digits stand beside the cell in the board's batches, so their positions are in the board's coordinates; the
/// markers under the number and the notes are the cell's children. A look derives from this and says where its
/// digits come from, how large they are and where the notes go. Its base gives the cell's `Center`; the colours are
/// those of the look's palette.
template <std::derived_from<ISudokuItem> Base>
class SpriteDigitCell : public Base {
public:
    void setPosition(engine::Vec2 position) override {
        Base::setPosition(position);
        placeSprites();
    }

    void shakeItem() override {
        if (!_numberSprite)
            return;
        _numberSprite->setScale(1);
        shake(*_numberSprite, this->getPosition() + Base::Center);
    }

    void blinkItem(bool /*on*/) override {}

    void fadeNumberItem(bool in, float seconds) override {
        if (!_numberSprite)
            return;
        _numberSprite->stopAllActions();
        _numberSprite->setScale(1);
        _numberSprite->runAction(in ? engine::act::fadeIn(seconds) : engine::act::fadeOut(seconds));
    }

    void showInput(bool show) override {
        if (this->getSudokuItemType() == SudokuItemType::Given)
            return;
        if (_numberSprite)
            _numberSprite->setVisible(show);
        for (const int digit : DigitSet::all()) {
            if (this->isNoteShow(digit))
                cellsprites::showAtOnce(noteSprite(digit), show);
            if (this->isNoteBaseShow(digit))
                cellsprites::showAtOnce(noteBaseSprite(digit), show);
        }
    }

    /// Moves the notes out of the way of a cage's total.
    void setSmallMultiNumber() override {
        _smallNotes = true;
        placeSprites();
    }

    /// Draws the marker of a place that no digit may take behind the number, or takes it away, as only the look keeps
    /// it: a hint's marker stays.
    void showRuledOut(bool show, engine::Color color) {
        if (show || !this->isNumberBaseShow())
            paintNumberBase(NumberBase::RuledOut, show, color, false);
    }
    /// Fades out the marker of a note, which the cell keeps until it is taken away.
    void fadeNoteBase(int digit) {
        if (engine::Sprite* base = _noteBaseSprites[digit - 1])
            cellsprites::fadeOut(*base);
    }

    /// The sprite of the number, if the cell shows one.
    engine::Sprite* getNumberSprite() const { return _numberSprite; }
    /// Null for a note that has never been shown.
    const engine::Sprite* getNoteSprite(int digit) const { return _noteSprites[digit - 1]; }

protected:
    SpriteDigitCell() = default;

    // What the look supplies.

    /// Whether the board has given the cell somewhere to put its digits.
    virtual bool hasDigitBatch() const = 0;
    /// A new sprite of that digit, as the number or as a note, in the board's batch.
    virtual engine::Sprite* addDigitSprite(int digit, bool note) = 0;
    /// Sizes a digit once it is placed.
    virtual void fitDigitSprite(engine::Sprite& /*digit*/, bool /*note*/) {}
    /// Where a note's marker lies from the note's centre.
    virtual engine::Vec2 noteMarkerOffset() const { return {}; }
    /// The colour of a marker of that role.
    virtual engine::Color markerColor(ColorId role) const { return this->colorOf(role); }

    /// Whether the notes have been moved out of the way of a cage's total.
    bool hasSmallNotes() const { return _smallNotes; }

    void drawNumber(int /*before*/, NumberAnimation animation) override {
        if (this->getNumber() == 0)
            hideNumber(animation);
        else
            showNumber(this->getNumber(), animation);
    }

    void drawNotes() override {
        if (!hasDigitBatch())
            return;
        const DigitSet notes = this->getNumbers();
        for (const int digit : DigitSet::all())
            if (notes.contains(digit) || _noteSprites[digit - 1])
                cellsprites::showAtOnce(noteSprite(digit), notes.contains(digit));
        drawNoteColors();
    }

    void drawNoteShown(int digit, bool show) override {
        if (!hasDigitBatch())
            return;
        if (show)
            cellsprites::fadeIn(noteSprite(digit), this->colorOf(this->getNoteColor(digit)));
        else
            cellsprites::fadeOut(noteSprite(digit));
    }

    void drawMode() override {
        hideNumber(NumberAnimation::None);
        for (engine::Sprite* note : _noteSprites)
            if (note)
                cellsprites::showAtOnce(*note, false);
        for (engine::Sprite* base : _noteBaseSprites)
            if (base)
                cellsprites::showAtOnce(*base, false);
    }

    void drawNumberColor(NumberAnimation animation) override {
        if (_numberSprite)
            cellsprites::colorNumber(*_numberSprite, this->colorOf(this->getNumColor()), animation);
    }

    void drawNoteColors() override {
        if (!hasDigitBatch())
            return;
        for (const int digit : this->getNumbers()) {
            // A fade that is under way would bring its own colour back.
            engine::Sprite& sprite = noteSprite(digit);
            cellsprites::showAtOnce(sprite, sprite.isVisible());
            sprite.setColor(this->colorOf(this->getNoteColor(digit)));
        }
    }

    void drawNumberBase(bool animate) override {
        paintNumberBase(this->getNumBaseType(), this->isNumberBaseShow(), markerColor(this->getNumBaseColor()),
                        animate);
    }

    void drawNoteBase(int digit, bool animate) override {
        cellsprites::showMarker(noteBaseSprite(digit), this->isNoteBaseShow(digit),
                                markerColor(this->getNoteBaseColor(digit)), animate);
    }

private:
    void showNumber(int digit, NumberAnimation animation) {
        hideNumber(NumberAnimation::None);
        if (!hasDigitBatch())
            return;
        _numberSprite = addDigitSprite(digit, false);
        placeSprites();
        _numberSprite->setColor(this->colorOf(this->getNumColor()));
        cellsprites::animateArrival(*_numberSprite, animation);
    }

    void hideNumber(NumberAnimation animation) {
        if (engine::Sprite* leaving = std::exchange(_numberSprite, nullptr))
            cellsprites::animateLeaving(*leaving, animation);
    }

    void paintNumberBase(NumberBase type, bool show, engine::Color color, bool animate) {
        if (show && type != _numberBaseType) {
            if (!_numberBase)
                _numberBase = this->template add<engine::Sprite>();
            _numberBase->setTexture(type == NumberBase::Marked ? "round-flag.png" : "x-flag.png");
            _numberBase->setPosition(Base::Center);
            _numberBase->setOpacity(0);
            _numberBaseType = type;
        }
        if (_numberBase)
            cellsprites::showMarker(*_numberBase, show, color, animate);
    }

    void placeSprites() {
        const auto place = [this](engine::Sprite* digit, engine::Vec2 center, bool note) {
            if (digit) {
                digit->setPosition(this->getPosition() + center);
                fitDigitSprite(*digit, note);
            }
        };
        place(_numberSprite, Base::Center, false);
        for (int index = 0; index < GridSize; ++index) {
            place(_noteSprites[index], this->getMultiNumberPos(index), true);
            if (_noteBaseSprites[index])
                _noteBaseSprites[index]->setPosition(this->getMultiNumberPos(index) + noteMarkerOffset());
        }
    }

    /// These make the sprite on first use, transparent.
    engine::Sprite& noteSprite(int digit) {
        engine::Sprite*& sprite = _noteSprites[digit - 1];
        if (!sprite) {
            sprite = addDigitSprite(digit, true);
            cellsprites::showAtOnce(*sprite, false);
            placeSprites();
        }
        return *sprite;
    }

    engine::Sprite& noteBaseSprite(int digit) {
        engine::Sprite*& sprite = _noteBaseSprites[digit - 1];
        if (!sprite) {
            sprite = this->template add<engine::Sprite>("candidates-base.png");
            cellsprites::showAtOnce(*sprite, false);
            placeSprites();
        }
        return *sprite;
    }

    engine::Sprite* _numberSprite = nullptr;
    engine::Sprite* _numberBase = nullptr;
    NumberBase _numberBaseType = NumberBase::None; ///< of the picture that the marker has
    std::array<engine::Sprite*, GridSize> _noteSprites{};
    std::array<engine::Sprite*, GridSize> _noteBaseSprites{};
    bool _smallNotes = false;
};

} // namespace tilvaro
