#include "ClassicUI/SudokuUI/SudokuRing/SudokuRingItem.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Text/Label.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float NumberFontSize = 26;
constexpr float NoteFontSize = 11;
constexpr float ShakeReach = 2;

constexpr std::string_view BlinkTimer = "blink";
/// The time in which the blink level moves by one, so that it comes and goes in about two seconds.
constexpr float BlinkInterval = 0.004F;
constexpr float BlinkLevels = 255;

} // namespace

SudokuRingItem::SudokuRingItem() : ISudokuItem(CellKind::Ring), _numberLayer(add<Node>()), _noteLayer(add<Node>()) {
    _number = classic::addLabel(*_numberLayer, "", NumberFontSize, numberColor(), {});
}

void SudokuRingItem::setCoordinate(Cell cell) {
    _cell = cell;
    setPosition(ClassicRing.middleOf(cell));
    for (int digit = 1; digit <= GridSize; ++digit)
        if (Label* note = _notes[digit - 1])
            note->setPosition(getMultiNumberPos(digit - 1));
}

float SudokuRingItem::noteBearing(int index) const {
    // A third of the sector each, from 10 degrees in.
    return RingGeometry::SectorAngle * static_cast<float>(_cell.x) +
           RingGeometry::SectorAngle / 4 * static_cast<float>(index % 3 + 1);
}

Vec2 SudokuRingItem::getMultiNumberPos(int index) const {
    const float third = ClassicRing.ringWidth() / 3;
    float radius = ClassicRing.hubRadius() + ClassicRing.ringWidth() * static_cast<float>(_cell.y) +
                   third * (static_cast<float>(index / 3) + 0.5F);
    // The inner and the outer row keep a point further from the ring's edges.
    radius += index < 3 ? 1.F : index > 5 ? -1.F : 0.F;
    return ClassicRing.pointAt(noteBearing(index), radius) - getPosition();
}

Color SudokuRingItem::numberColor() const {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    switch (getSudokuItemType()) {
    case SudokuItemType::Given: return theme.getColorOfSudokuItemText();
    case SudokuItemType::Hinted: return theme.getColorOfSudokuItemTextHint();
    case SudokuItemType::Player: break;
    }
    return getSudokuItemState() == SudokuItemState::Error ? theme.getColorOfSudokuItemTextError()
                                                          : classic::accentColor();
}

void SudokuRingItem::shakeItem() {
    shake(*_number, {}, ShakeReach);
}

bool SudokuRingItem::isBlinking() const {
    return isScheduled(BlinkTimer);
}

void SudokuRingItem::blinkItem(bool on) {
    unschedule(BlinkTimer);
    // By the time that passes, not by frames, so that the blink lasts as long at any frame rate.
    if (on)
        schedule(BlinkTimer, BlinkInterval, [this, steps = 0.F](float elapsed) mutable {
            steps += elapsed / BlinkInterval;
            _blinkLevel = static_cast<int>(std::abs(std::remainder(steps, 2 * BlinkLevels)));
            notify(_renderUpdateCallback, this);
        });
    _blinkLevel = 0;
    notify(_renderUpdateCallback, this);
}

void SudokuRingItem::fadeNumberItem(bool in, float seconds) {
    _number->stopAllActions();
    _number->runAction(act::fadeTo(seconds, in ? 255 : 0));
}

void SudokuRingItem::showInput(bool show) {
    if (getSudokuItemType() == SudokuItemType::Given)
        return;
    _numberLayer->setVisible(show);
    _noteLayer->setVisible(show);
}

void SudokuRingItem::refresh() {
    const bool inNumberMode = getSudokuItemMode() == SudokuItemMode::Number;
    _number->setText(inNumberMode && getNumber() != 0 ? std::to_string(getNumber()) : "");
    _number->setTextColor(numberColor());
    for (int digit = 1; digit <= GridSize; ++digit) {
        const bool shown = isNoteShow(digit);
        Label*& note = _notes[digit - 1];
        if (shown && !note) {
            note = classic::addLabel(*_noteLayer, std::to_string(digit), NoteFontSize, classic::accentColor(),
                                     getMultiNumberPos(digit - 1));
            note->setRotation(noteBearing(digit - 1));
        }
        if (note)
            note->setVisible(shown);
    }
}

} // namespace tilvaro
