/*
 * Draws a cell's content as one large number or up to nine small notes. Changes to it lead to
 * `refresh`, which reads the whole state from the base class and sets texts, colours and
 * visibility anew. The number and the notes hang on separate layers, so `showInput` can hide a
 * player's entries without disturbing what `refresh` decided for each label.
 */
#include "ClassicUI/SudokuUI/SudokuItem.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Text/Label.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float ZoomFrom = 2.5F;
constexpr float ZoomTime = 0.1F;

/// Note 1 sits at the top left and note 9 at the bottom right: the index of a note's slot counted from the bottom.
constexpr std::array SlotOfNote{6, 7, 8, 3, 4, 5, 0, 1, 2};

} // namespace

SudokuItem::SudokuItem() : _numberLayer(add<Node>()), _noteLayer(add<Node>()) {
    _number = classic::addLabel(*_numberLayer, "", NumberFontSize, colorOf(getNumColor()), Center);
}

// Centres lie at 1.5, 3.5 and 5.5 sevenths of each side. Index 0 has slot 6, so column 0 and row
// 2: in a cell of 64 that is about (13.7, 50.3), or (17.4, 42.5) with small notes.
Vec2 SudokuItem::getMultiNumberPos(int index) const {
    const int slot = SlotOfNote[index];
    const Vec2 place{static_cast<float>(2 * (slot % 3)) + 1.5F, static_cast<float>(2 * (slot / 3)) + 1.5F};
    const Size size = getContentSize();
    if (!_smallNotes)
        return {size.width / 7 * place.x, size.height / 7 * place.y};
    return {0.8F * size.width / 7 * place.x + 0.1F * size.width,
            0.8F * size.height / 7 * place.y + 0.035F * size.height};
}

// Moves the labels that exist; those made later get the small layout from `getMultiNumberPos`.
void SudokuItem::setSmallMultiNumber() {
    _smallNotes = true;
    for (int digit = 1; digit <= GridSize; ++digit)
        if (Label* note = _notes[digit - 1])
            note->setPosition(getMultiNumberPos(digit - 1));
}

// Labels are made on first use and kept. `note` refers to the array's slot, so the assignment
// stores the new label there.
Label& SudokuItem::noteLabelFor(int digit) {
    Label*& note = _notes[digit - 1];
    if (!note)
        note = classic::addLabel(*_noteLayer, std::to_string(digit), NoteFontSize, palette().input,
                                 getMultiNumberPos(digit - 1));
    return *note;
}

// The text must be current before the zoom starts. An interrupted shake may have left the number
// off centre, hence the reset; a cleared cell doesn't zoom.
void SudokuItem::drawNumber(int /*before*/, NumberAnimation animation) {
    refresh();
    if (animation == NumberAnimation::Zoom && getNumber() != 0) {
        _number->stopAllActions();
        _number->setPosition(Center);
        _number->setScale(ZoomFrom);
        _number->runAction(act::scaleTo(ZoomTime, 1));
    }
}

void SudokuItem::refresh() {
    const bool inNumberMode = getSudokuItemMode() == SudokuItemMode::Number;
    _number->setVisible(inNumberMode);
    _number->setText(inNumberMode && getNumber() != 0 ? std::to_string(getNumber()) : "");
    _number->setTextColor(colorOf(getNumColor()));
    std::optional<Vec2> marker;
    for (int digit = 1; digit <= GridSize; ++digit) {
        const bool shown = isNoteShow(digit);
        if (shown)
            noteLabelFor(digit);
        Label* note = _notes[digit - 1];
        if (!note)
            continue;
        note->setVisible(shown);
        const bool picked = getNoteColor(digit) == ColorId::White;
        note->setTextColor(picked ? palette().highlightedNote : palette().input);
        // Only the lowest shown digit with a marked base gets the marker, as a cell has just one.
        if (shown && !marker && isNoteBaseShow(digit))
            marker = getMultiNumberPos(digit - 1);
    }
    showNoteMarker(marker);
}

void SudokuItem::shakeItem() {
    _number->setScale(1);
    shake(*_number, Center);
}

void SudokuItem::fadeNumberItem(bool in, float seconds) {
    _number->stopAllActions();
    _number->runAction(act::fadeTo(seconds, in ? 255 : 0));
}

void SudokuItem::showInput(bool show) {
    if (getSudokuItemType() == SudokuItemType::Given)
        return;
    _numberLayer->setVisible(show);
    _noteLayer->setVisible(show);
}

} // namespace tilvaro
