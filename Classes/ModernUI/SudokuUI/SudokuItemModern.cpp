#include "ModernUI/SudokuUI/SudokuItemModern.h"

#include "Core/Looks/ColorMgrModern.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float NumberAnimationTime = 0.1F;
constexpr float ZoomScale = 2.5F;
constexpr float MarkerFadeTime = 0.3F;

/// Where a cell's digits go, and how large they are as shares of their textures.
struct DigitLayout {
    float numberScale;
    float noteScale;
    Vec2 middleNote;
    float notePitch;
};

constexpr DigitLayout PlainLayout{1, 0.41F, ISudokuItemModern::Center, 20};
/// Leaves the top left corner free for a cage's total.
constexpr DigitLayout CompactLayout{0.88F, 0.36F, {45, 29.7F}, 16.4F};

const DigitLayout& digitLayout(bool compact) {
    return compact ? CompactLayout : PlainLayout;
}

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

/// The digits' textures are upside down.
Sprite* addDigit(SpriteBatch& batch) {
    Sprite* sprite = batch.addSprite();
    sprite->setFlippedY(true);
    return sprite;
}

} // namespace

SudokuItemModern::SudokuItemModern() {
    ISudokuItem::setNumberColor(ColorMgrModern::Given);
}

void SudokuItemModern::setPosition(Vec2 position) {
    ISudokuItemModern::setPosition(position);
    placeSprites();
}

void SudokuItemModern::placeSprites() {
    const DigitLayout& layout = digitLayout(_smallNotes);
    const auto place = [this](Sprite* digit, Vec2 center, float scale) {
        if (digit) {
            digit->setPosition(getPosition() + center);
            digit->setContentSize(digit->getTexture()->getSize() * scale);
        }
    };
    place(_numberSprite, Center, layout.numberScale);
    for (int index = 0; index < GridSize; ++index) {
        place(_noteSprites[index], getMultiNumberPos(index), layout.noteScale);
        if (_noteBaseSprites[index])
            _noteBaseSprites[index]->setPosition(getMultiNumberPos(index));
    }
}

void SudokuItemModern::drawMode() {
    hideNumber(NumberAnimation::None);
    for (Sprite* note : _noteSprites)
        if (note)
            showAtOnce(*note, false);
    cancelSelectCandidates();
}

// The number.

void SudokuItemModern::drawNumber(int /*before*/, NumberAnimation animation) {
    if (getNumber() == 0)
        hideNumber(animation);
    else
        showNumber(getNumber(), animation);
}

void SudokuItemModern::showNumber(int digit, NumberAnimation animation) {
    hideNumber(NumberAnimation::None);
    _numberSprite = addDigit(numberBatch(digit));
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

void SudokuItemModern::hideNumber(NumberAnimation animation) {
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

void SudokuItemModern::setNumberColor(Color color, NumberAnimation animation) {
    if (getSudokuItemMode() == SudokuItemMode::Notes)
        return;
    ISudokuItem::setNumberColor(color);
    if (_numberSprite && animation == NumberAnimation::Tint)
        _numberSprite->runAction(act::tintTo(NumberAnimationTime, color));
    else if (_numberSprite)
        _numberSprite->setColor(color);
}

void SudokuItemModern::updateNumberColor() {
    if (getSudokuItemMode() == SudokuItemMode::Notes)
        updateNoteColors();
    else
        setNumberColor(numberColor());
}

void SudokuItemModern::fadeNumberItem(bool in, float seconds) {
    if (!_numberSprite)
        return;
    _numberSprite->stopAllActions();
    _numberSprite->setScale(1);
    _numberSprite->runAction(in ? act::fadeIn(seconds) : act::fadeOut(seconds));
}

void SudokuItemModern::shakeItem() {
    if (!_numberSprite)
        return;
    _numberSprite->setScale(1);
    shake(*_numberSprite, getPosition() + Center);
}

void SudokuItemModern::setNumberBaseShow(NumberBase type, bool show, Color color, bool animate) {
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

Vec2 SudokuItemModern::getMultiNumberPos(int index) const {
    const int row = index / BoxSize;
    const Vec2 fromMiddle{index % BoxSize - 1, 1 - row};
    const DigitLayout& layout = digitLayout(_smallNotes);
    return layout.middleNote + fromMiddle * layout.notePitch;
}

void SudokuItemModern::setSmallMultiNumber() {
    _smallNotes = true;
    placeSprites();
}

Sprite& SudokuItemModern::noteSprite(int digit) {
    Sprite*& sprite = _noteSprites[digit - 1];
    if (!sprite) {
        sprite = addDigit(numberBatch(digit));
        showAtOnce(*sprite, false);
        placeSprites();
    }
    return *sprite;
}

Sprite& SudokuItemModern::noteBaseSprite(int digit) {
    Sprite*& sprite = _noteBaseSprites[digit - 1];
    if (!sprite) {
        sprite = add<Sprite>("candidates-base.png");
        showAtOnce(*sprite, false);
        placeSprites();
    }
    return *sprite;
}

void SudokuItemModern::drawNotes() {
    const DigitSet notes = getNumbers();
    for (const int digit : DigitSet::all())
        if (notes.contains(digit) || _noteSprites[digit - 1])
            showAtOnce(noteSprite(digit), notes.contains(digit));
    updateNoteColors();
}

void SudokuItemModern::drawNoteShown(int digit, bool show, Color color) {
    if (show)
        fadeIn(noteSprite(digit), color);
    else
        fadeOut(noteSprite(digit));
}

void SudokuItemModern::setNoteColor(int digit, Color color) {
    if (getSudokuItemMode() != SudokuItemMode::Notes)
        return;
    ISudokuItem::setNoteColor(digit, color);
    if (!isNoteShow(digit))
        return;
    // A fade that is under way would bring its own colour back.
    Sprite& sprite = noteSprite(digit);
    showAtOnce(sprite, sprite.isVisible());
    sprite.setColor(color);
}

void SudokuItemModern::updateNoteColors() {
    for (const int digit : getNumbers())
        setNoteColor(digit, isNoteBaseShow(digit) ? ColorMgrModern::HighlightedNote
                            : isNoteError(digit)  ? ColorMgrModern::Error
                                                  : ColorMgrModern::Input);
}

void SudokuItemModern::setNoteBaseShow(int digit, int kind, bool show, Color color) {
    const bool wasShown = isNoteBaseShow(digit);
    ISudokuItem::setNoteBaseShow(digit, kind, show, color);
    if (show)
        fadeIn(noteBaseSprite(digit), color);
    else if (wasShown)
        fadeOut(noteBaseSprite(digit));
}

void SudokuItemModern::selectCandidates(int digit) {
    if (!isNoteShow(digit) || !noteSprite(digit).isVisible())
        return;
    cancelSelectCandidates();
    ISudokuItem::setNoteBaseShow(digit, 0, true, ColorMgrModern::Input);
    showAtOnce(noteBaseSprite(digit), true);
    noteBaseSprite(digit).setColor(ColorMgrModern::Input);
    updateNoteColors();
}

void SudokuItemModern::cancelSelectCandidates() {
    for (const int digit : DigitSet::all())
        if (Sprite* base = _noteBaseSprites[digit - 1]) {
            ISudokuItem::setNoteBaseShow(digit, 0, false, ColorMgrModern::Input);
            showAtOnce(*base, false);
        }
    updateNoteColors();
}

void SudokuItemModern::showInput(bool show) {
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
