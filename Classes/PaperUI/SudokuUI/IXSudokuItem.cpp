#include "PaperUI/SudokuUI/IXSudokuItem.h"

#include "PaperUI/SudokuUI/PaperDigits.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float NumberAnimationTime = 0.1F;
constexpr float ZoomScale = 2.5F;
constexpr float MarkerFadeTime = 0.3F;

/// The marker under the note that the player has picked.
constexpr Color PickedNoteMarker{75, 100, 153};
constexpr Vec2 NoteMarkerOffset{-0.3F, 1};

/// Where note `index` + 1 lies, as the column and the row from the bottom of a box.
constexpr std::array NotePlaces{6, 7, 8, 3, 4, 5, 0, 1, 2};

void showAtOnce(Sprite& sprite, bool show) {
    sprite.stopAllActions();
    sprite.setVisible(show);
    sprite.setOpacity(show ? 255 : 0);
}

void fadeIn(Sprite& sprite, Color color) {
    sprite.stopAllActions();
    sprite.setVisible(true);
    if (sprite.getOpacity() == 0)
        sprite.setColor(color);
    if (sprite.getOpacity() < 255 || sprite.getColor() != color)
        sprite.runAction(act::spawn({act::fadeIn(MarkerFadeTime), act::tintTo(MarkerFadeTime, color)}));
}

void fadeOut(Sprite& sprite) {
    sprite.stopAllActions();
    sprite.runAction(act::sequence({act::fadeOut(MarkerFadeTime), act::hide()}));
}

} // namespace

IXSudokuItem* IXSudokuItem::createSudokuItem(SudokuType /*type*/, SudokuPadTheme pad) {
    return pad == SudokuPadTheme::Paper ? make<SudokuItemPaper>() : nullptr;
}

void IXSudokuItem::setPosition(Vec2 position) {
    PaperCellBase::setPosition(position);
    placeSprites();
}

void IXSudokuItem::placeSprites() {
    if (_numberSprite)
        _numberSprite->setPosition(getPosition() + Center);
    for (int index = 0; index < GridSize; ++index) {
        if (_noteSprites[index])
            _noteSprites[index]->setPosition(getPosition() + getMultiNumberPos(index));
        if (_noteBaseSprites[index])
            _noteBaseSprites[index]->setPosition(getMultiNumberPos(index) + NoteMarkerOffset);
    }
}

void IXSudokuItem::drawMode() {
    hideNumber(NumberAnimation::None);
    for (Sprite* note : _noteSprites)
        if (note)
            showAtOnce(*note, false);
    cancelSelectCandidates();
}

// The number.

void IXSudokuItem::drawNumber(int /*before*/, NumberAnimation animation) {
    if (getNumber() == 0)
        hideNumber(animation);
    else
        showNumber(getNumber(), animation);
}

void IXSudokuItem::showNumber(int digit, NumberAnimation animation) {
    hideNumber(NumberAnimation::None);
    if (!_digits)
        return;
    _numberSprite = _digits->addSprite();
    _numberSprite->setTextureRect(PaperDigits::numberRect(digit));
    _numberSprite->setFlippedY(true);
    placeSprites();
    updateNumberColor();
    if (animation == NumberAnimation::Fade) {
        _numberSprite->setOpacity(0);
        _numberSprite->runAction(act::fadeIn(NumberAnimationTime));
    } else if (animation == NumberAnimation::Zoom) {
        _numberSprite->setScale(ZoomScale);
        _numberSprite->runAction(act::scaleTo(NumberAnimationTime, 1));
    }
}

void IXSudokuItem::hideNumber(NumberAnimation animation) {
    Sprite* leaving = std::exchange(_numberSprite, nullptr);
    if (!leaving)
        return;
    leaving->stopAllActions();
    if (animation == NumberAnimation::Fade)
        leaving->runAction(act::sequence({act::fadeOut(NumberAnimationTime), act::removeSelf()}));
    else if (animation == NumberAnimation::Zoom)
        leaving->runAction(act::sequence({act::scaleTo(NumberAnimationTime, 0), act::removeSelf()}));
    else
        leaving->removeFromParent();
}

void IXSudokuItem::setNumberColor(Color color, NumberAnimation animation) {
    if (getSudokuItemMode() == SudokuItemMode::Notes)
        return;
    ISudokuItem::setNumberColor(color);
    if (_numberSprite && animation == NumberAnimation::Tint)
        _numberSprite->runAction(act::tintTo(NumberAnimationTime, color));
    else if (_numberSprite)
        _numberSprite->setColor(color);
}

void IXSudokuItem::updateNumberColor() {
    if (getSudokuItemMode() == SudokuItemMode::Notes)
        updateNoteColors();
    else
        setNumberColor(numberColor());
}

void IXSudokuItem::fadeNumberItem(bool in, float seconds) {
    if (!_numberSprite)
        return;
    _numberSprite->stopAllActions();
    _numberSprite->setScale(1);
    _numberSprite->runAction(in ? act::fadeIn(seconds) : act::fadeOut(seconds));
}

void IXSudokuItem::shakeItem() {
    if (!_numberSprite)
        return;
    _numberSprite->setScale(1);
    shake(*_numberSprite, getPosition() + Center);
}

void IXSudokuItem::setNumberBaseShow(NumberBase type, bool show, Color color, bool animate) {
    show = show && type != NumberBase::None;
    if (show && type != getNumBaseType()) {
        if (!_numberBase)
            _numberBase = add<Sprite>();
        _numberBase->setTexture(type == NumberBase::Marked ? "round-flag.png" : "x-flag.png");
        _numberBase->setPosition(Center);
        _numberBase->setOpacity(0);
    }
    ISudokuItem::setNumberBaseShow(show ? type : NumberBase::None, show, color, animate);
    if (!_numberBase)
        return;
    if (!animate) {
        showAtOnce(*_numberBase, show);
        _numberBase->setColor(color);
    } else if (show) {
        fadeIn(*_numberBase, color);
    } else {
        fadeOut(*_numberBase);
    }
}

// The notes.

Vec2 IXSudokuItem::getMultiNumberPos(int index) const {
    const int place = NotePlaces[index];
    const Vec2 slot{static_cast<float>(place % BoxSize) * 2 + 1.5F, static_cast<float>(place / BoxSize) * 2 + 1.5F};
    if (!_smallNotes)
        return slot * (Side / 7);
    constexpr float Pitch = Side * 0.8F / 7;
    constexpr float Edge = Side * 0.035F;
    return slot * Pitch + Vec2{Edge + 7, Edge - 1};
}

void IXSudokuItem::setSmallMultiNumber() {
    _smallNotes = true;
    placeSprites();
}

Sprite& IXSudokuItem::noteSprite(int digit) {
    Sprite*& sprite = _noteSprites[digit - 1];
    if (!sprite) {
        sprite = _digits->addSprite();
        sprite->setTextureRect(PaperDigits::noteRect(digit));
        sprite->setFlippedY(true);
        showAtOnce(*sprite, false);
        placeSprites();
    }
    return *sprite;
}

Sprite& IXSudokuItem::noteBaseSprite(int digit) {
    Sprite*& sprite = _noteBaseSprites[digit - 1];
    if (!sprite) {
        sprite = add<Sprite>("candidates-base.png");
        showAtOnce(*sprite, false);
        placeSprites();
    }
    return *sprite;
}

void IXSudokuItem::drawNotes() {
    if (!_digits)
        return;
    const DigitSet notes = getNumbers();
    for (const int digit : DigitSet::all())
        if (notes.contains(digit) || _noteSprites[digit - 1])
            showAtOnce(noteSprite(digit), notes.contains(digit));
    updateNoteColors();
}

void IXSudokuItem::drawNoteShown(int digit, bool show, Color color) {
    if (!_digits)
        return;
    if (show)
        fadeIn(noteSprite(digit), color);
    else
        fadeOut(noteSprite(digit));
}

void IXSudokuItem::setNoteColor(int digit, Color color) {
    if (getSudokuItemMode() != SudokuItemMode::Notes)
        return;
    ISudokuItem::setNoteColor(digit, color);
    if (!isNoteShow(digit) || !_digits)
        return;
    // A fade that is under way would bring its own colour back.
    Sprite& sprite = noteSprite(digit);
    showAtOnce(sprite, sprite.isVisible());
    sprite.setColor(color);
}

void IXSudokuItem::updateNoteColors() {
    for (const int digit : getNumbers())
        setNoteColor(digit, isNoteBaseShow(digit) ? colors().highlightedNote
                            : isNoteError(digit)  ? colors().error
                                                  : colors().input);
}

void IXSudokuItem::setNoteBaseShow(int digit, int kind, bool show, Color color) {
    const bool wasShown = isNoteBaseShow(digit);
    ISudokuItem::setNoteBaseShow(digit, kind, show, color);
    if (show)
        fadeIn(noteBaseSprite(digit), color);
    else if (wasShown)
        fadeOut(noteBaseSprite(digit));
}

void IXSudokuItem::selectCandidates(int digit) {
    if (getSudokuItemType() == SudokuItemType::Given || !isNoteShow(digit) || !_noteSprites[digit - 1] ||
        !_noteSprites[digit - 1]->isVisible())
        return;
    cancelSelectCandidates();
    ISudokuItem::setNoteBaseShow(digit, 0, true, PickedNoteMarker);
    Sprite& marker = noteBaseSprite(digit);
    showAtOnce(marker, true);
    marker.setColor(PickedNoteMarker);
    updateNoteColors();
}

void IXSudokuItem::cancelSelectCandidates() {
    for (const int digit : DigitSet::all())
        if (Sprite* base = _noteBaseSprites[digit - 1]) {
            ISudokuItem::setNoteBaseShow(digit, 0, false, colors().input);
            showAtOnce(*base, false);
        }
    updateNoteColors();
}

void IXSudokuItem::showInput(bool show) {
    if (getSudokuItemType() == SudokuItemType::Given)
        return;
    if (_numberSprite)
        _numberSprite->setVisible(show);
    for (const int digit : DigitSet::all()) {
        if (isNoteShow(digit))
            showAtOnce(noteSprite(digit), show);
        if (isNoteBaseShow(digit))
            showAtOnce(noteBaseSprite(digit), show);
    }
}

} // namespace tilvaro
