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

/// A number comes in as the animation says: fading in, or shrinking to its size from far larger.
void animateArrival(engine::Sprite& number, NumberAnimation animation);
/// A number leaves as the animation says, fading out, shrinking away or at once, and then is removed.
void animateLeaving(engine::Sprite& number, NumberAnimation animation);
/// Sets the colour, or tints to it for `NumberAnimation::Tint`.
void colorNumber(engine::Sprite& number, engine::Color color, NumberAnimation animation);

} // namespace cellsprites

/// The colours in which a cell writes its notes and marks the one that the player picks.
struct NoteColors {
    engine::Color plain;
    engine::Color highlighted;
    engine::Color error;
    /// The marker under a picked note.
    engine::Color picked;
};

/// A plain cell that writes its number and notes as sprites in the board's batches, over a look's cell base: how they
/// come, go, change colour and take their markers, the same in every look that draws digits from a texture.
///
/// The digits stand beside the cell in the board's batches, so their positions are in the board's coordinates; the
/// markers under the number and the notes are the cell's children. A look derives from this and says where its
/// digits come from, how large they are, where the notes go and in what colours. Its base gives the cell's `Center`
/// and the `numberColor` of its type and state.
template <std::derived_from<ISudokuItem> Base>
class SpriteDigitCell : public Base {
public:
    void setPosition(engine::Vec2 position) override {
        Base::setPosition(position);
        placeSprites();
    }

    void selectCandidates(int digit) override {
        engine::Sprite* note = _noteSprites[digit - 1];
        if (this->getSudokuItemType() == SudokuItemType::Given || !this->isNoteShow(digit) || !note ||
            !note->isVisible())
            return;
        cancelSelectCandidates();
        const engine::Color picked = noteColors().picked;
        Base::setNoteBaseShow(digit, 0, true, picked);
        engine::Sprite& marker = noteBaseSprite(digit);
        cellsprites::showAtOnce(marker, true);
        marker.setColor(picked);
        updateNoteColors();
    }

    void cancelSelectCandidates() override {
        for (const int digit : DigitSet::all())
            if (engine::Sprite* base = _noteBaseSprites[digit - 1]) {
                Base::setNoteBaseShow(digit, 0, false, noteColors().plain);
                cellsprites::showAtOnce(*base, false);
            }
        updateNoteColors();
    }

    void setNumberColor(engine::Color color, NumberAnimation animation = NumberAnimation::None) override {
        if (this->getSudokuItemMode() == SudokuItemMode::Notes)
            return;
        Base::setNumberColor(color);
        if (_numberSprite)
            cellsprites::colorNumber(*_numberSprite, color, animation);
    }

    void setNoteColor(int digit, engine::Color color) override {
        if (this->getSudokuItemMode() != SudokuItemMode::Notes)
            return;
        Base::setNoteColor(digit, color);
        if (!this->isNoteShow(digit) || !hasDigitBatch())
            return;
        // A fade that is under way would bring its own colour back.
        engine::Sprite& sprite = noteSprite(digit);
        cellsprites::showAtOnce(sprite, sprite.isVisible());
        sprite.setColor(color);
    }

    void setNumberBaseShow(NumberBase type, bool show, engine::Color color, bool animate) override {
        show = show && type != NumberBase::None;
        if (show && type != this->getNumBaseType()) {
            if (!_numberBase)
                _numberBase = this->template add<engine::Sprite>();
            _numberBase->setTexture(type == NumberBase::Marked ? "round-flag.png" : "x-flag.png");
            _numberBase->setPosition(Base::Center);
            _numberBase->setOpacity(0);
        }
        Base::setNumberBaseShow(show ? type : NumberBase::None, show, color, animate);
        if (!_numberBase)
            return;
        if (!animate) {
            cellsprites::showAtOnce(*_numberBase, show);
            _numberBase->setColor(color);
        } else if (show) {
            cellsprites::fadeIn(*_numberBase, color);
        } else {
            cellsprites::fadeOut(*_numberBase);
        }
    }

    void setNoteBaseShow(int digit, int kind, bool show, engine::Color color) override {
        const bool wasShown = this->isNoteBaseShow(digit);
        Base::setNoteBaseShow(digit, kind, show, color);
        if (show)
            cellsprites::fadeIn(noteBaseSprite(digit), color);
        else if (wasShown)
            cellsprites::fadeOut(noteBaseSprite(digit));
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

    void updateNumberColor() override {
        if (this->getSudokuItemMode() == SudokuItemMode::Notes)
            updateNoteColors();
        else
            setNumberColor(this->numberColor());
    }

    /// The sprite of the number, if the cell shows one.
    engine::Sprite* getNumberSprite() const { return _numberSprite; }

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
    virtual NoteColors noteColors() const = 0;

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
        updateNoteColors();
    }

    void drawNoteShown(int digit, bool show, engine::Color color) override {
        if (!hasDigitBatch())
            return;
        if (show)
            cellsprites::fadeIn(noteSprite(digit), color);
        else
            cellsprites::fadeOut(noteSprite(digit));
    }

    void drawMode() override {
        hideNumber(NumberAnimation::None);
        for (engine::Sprite* note : _noteSprites)
            if (note)
                cellsprites::showAtOnce(*note, false);
        cancelSelectCandidates();
    }

private:
    void showNumber(int digit, NumberAnimation animation) {
        hideNumber(NumberAnimation::None);
        if (!hasDigitBatch())
            return;
        _numberSprite = addDigitSprite(digit, false);
        placeSprites();
        updateNumberColor();
        cellsprites::animateArrival(*_numberSprite, animation);
    }

    void hideNumber(NumberAnimation animation) {
        if (engine::Sprite* leaving = std::exchange(_numberSprite, nullptr))
            cellsprites::animateLeaving(*leaving, animation);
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

    void updateNoteColors() {
        const NoteColors colors = noteColors();
        for (const int digit : this->getNumbers())
            setNoteColor(digit, this->isNoteBaseShow(digit) ? colors.highlighted
                                : this->isNoteError(digit)  ? colors.error
                                                            : colors.plain);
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
    std::array<engine::Sprite*, GridSize> _noteSprites{};
    std::array<engine::Sprite*, GridSize> _noteBaseSprites{};
    bool _smallNotes = false;
};

} // namespace tilvaro
