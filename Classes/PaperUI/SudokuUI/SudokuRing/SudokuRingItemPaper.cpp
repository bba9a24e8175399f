#include "PaperUI/SudokuUI/SudokuRing/SudokuRingItemPaper.h"

#include "Engine/Text/Label.h"
#include "PaperUI/Kit/FontMgrPaper.h"
#include "PaperUI/SudokuUI/PaperDigits.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float NumberSize = 28;
constexpr float NoteSize = 13;
constexpr float MarkerScale = 0.7F;
constexpr float ShakeReach = 2;
constexpr Color PickedNoteMarker{75, 100, 153};

constexpr std::string_view BlinkTimer = "blink";
/// The time in which the blink level moves by one.
constexpr float BlinkInterval = 0.004F;

} // namespace

SudokuRingItemPaper::SudokuRingItemPaper()
    : PaperCellBase(CellKind::Ring),
      _noteMarker(add<Sprite>("candidates-base.png")),
      _numberLabel(add<Label>("", FontMgrPaper::NumberFont, NumberSize)) {
    setContentSize({});
    setTouchRect({});
    _noteMarker->setScale(MarkerScale);
    _noteMarker->setColor(PickedNoteMarker);
    _noteMarker->setVisible(false);
    _numberLabel->setPosition(PaperDigits::lift(FontMgrPaper::NumberFont, NumberSize));
}

void SudokuRingItemPaper::setCoordinate(Cell cell) {
    _cell = cell;
    setPosition(PaperRing.middleOf(cell));
}

float SudokuRingItemPaper::noteBearing(int index) const {
    return RingGeometry::SectorAngle * (static_cast<float>(_cell.x) + static_cast<float>(index % 3 + 1) / 4);
}

Vec2 SudokuRingItemPaper::getMultiNumberPos(int index) const {
    // Notes 1 to 3 stand on the inner side of the ring, and the outer rows keep a point further from its edges.
    const int row = index / 3;
    const float third = PaperRing.ringWidth() / 3;
    const float radius = PaperRing.hubRadius() + PaperRing.ringWidth() * static_cast<float>(_cell.y) +
                         third * (static_cast<float>(row) + 0.5F) - static_cast<float>(row);
    return PaperRing.pointAt(noteBearing(index), radius) - getPosition();
}

Label* SudokuRingItemPaper::createNumberItem(int digit) {
    auto* note = add<Label>(std::to_string(digit), FontMgrPaper::NoteFont, NoteSize);
    // The note is turned to face outwards, and so is its lift.
    const float bearing = noteBearing(digit - 1);
    const float lift = PaperDigits::lift(FontMgrPaper::NoteFont, NoteSize).y;
    const float turn = toRadians(bearing);
    note->setPosition(getMultiNumberPos(digit - 1) + Vec2{std::sin(turn), std::cos(turn)} * lift);
    note->setRotation(bearing);
    return note;
}

void SudokuRingItemPaper::selectCandidates(int digit) {
    _markedNote = getSudokuItemType() == SudokuItemType::Given ? 0 : digit;
    refresh();
}

void SudokuRingItemPaper::cancelSelectCandidates() {
    if (_markedNote != 0)
        selectCandidates(0);
}

void SudokuRingItemPaper::shakeItem() {
    shake(*_numberLabel, PaperDigits::lift(FontMgrPaper::NumberFont, NumberSize), ShakeReach);
}

bool SudokuRingItemPaper::isBlinking() const {
    return isScheduled(BlinkTimer);
}

void SudokuRingItemPaper::blinkItem(bool on) {
    unschedule(BlinkTimer);
    if (on)
        schedule(BlinkTimer, BlinkInterval, [this, steps = 0.F](float elapsed) mutable {
            steps += elapsed / BlinkInterval;
            _blinkLevel = static_cast<int>(std::abs(std::remainder(steps, 2 * 255)));
            notify(_renderUpdateCallback, this);
        });
    _blinkLevel = 0;
    notify(_renderUpdateCallback, this);
}

void SudokuRingItemPaper::fadeNumberItem(bool in, float seconds) {
    _numberLabel->stopAllActions();
    _numberLabel->runAction(act::fadeTo(seconds, in ? 255 : 0));
}

void SudokuRingItemPaper::showInput(bool show) {
    _inputShown = show;
    refresh();
}

void SudokuRingItemPaper::refresh() {
    const bool inputShown = _inputShown || getSudokuItemType() == SudokuItemType::Given;
    _numberLabel->setText(inputShown && getNumber() != 0 ? std::to_string(getNumber()) : "");
    _numberLabel->setTextColor(numberColor());

    _noteMarker->setVisible(false);
    for (int digit = 1; digit <= GridSize; ++digit) {
        const bool shown = inputShown && isNoteShow(digit);
        Label*& note = _notes[digit - 1];
        if (shown && !note)
            note = createNumberItem(digit);
        if (!note)
            continue;
        note->setVisible(shown);
        note->setTextColor(digit == _markedNote ? colors().highlightedNote : colors().input);
        if (shown && digit == _markedNote) {
            _noteMarker->setPosition(getMultiNumberPos(digit - 1));
            _noteMarker->setRotation(note->getRotation());
            _noteMarker->setVisible(true);
        }
    }
}

} // namespace tilvaro
