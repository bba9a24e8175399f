#include "ModernUI/SudokuUI/SudokuRing/SudokuRingItemModern.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Looks/ColorMgrModern.h"
#include "Engine/Text/Label.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float NumberSize = 28;
constexpr float NoteSize = 12;
constexpr float MarkerScale = 0.7F;
constexpr float ShakeReach = 2;

constexpr std::string_view BlinkTimer = "blink";
/// The time in which the blink level moves by one.
constexpr float BlinkInterval = 0.004F;

Vec2 lift(float fontSize) {
    return {0, fontSize * ConfigStringMgr::getNumberFontFixY()};
}

} // namespace

Label* addDigitLabel(Node& parent, float fontSize, Vec2 position) {
    auto* label = parent.add<Label>("", ConfigStringMgr::getDefaultFontName(), fontSize);
    label->setPosition(position + lift(fontSize));
    return label;
}

SudokuRingItemModern::SudokuRingItemModern()
    : ISudokuItemModern(CellKind::Ring),
      _noteMarker(add<Sprite>("candidates-base.png")),
      _numberLabel(addDigitLabel(*this, NumberSize, {})) {
    setContentSize({});
    setTouchRect({});
    _noteMarker->setScale(MarkerScale);
    _noteMarker->setColor(ColorMgrModern::Input);
    _noteMarker->setVisible(false);
}

void SudokuRingItemModern::setCoordinate(Cell cell) {
    _cell = cell;
    setPosition(ModernRing.middleOf(cell));
}

float SudokuRingItemModern::noteBearing(int index) const {
    return RingGeometry::SectorAngle * (static_cast<float>(_cell.x) + static_cast<float>(index % 3 + 1) / 4);
}

Vec2 SudokuRingItemModern::getMultiNumberPos(int index) const {
    // The outer two rows of notes keep one point further from the ring's edges.
    const int row = index / 3 - 1;
    const float middle = ModernRing.hubRadius() + ModernRing.ringWidth() * (static_cast<float>(_cell.y) + 0.5F);
    return ModernRing.pointAt(noteBearing(index), middle + static_cast<float>(row) * (ModernRing.ringWidth() / 3 - 1)) -
           getPosition();
}

Label* SudokuRingItemModern::createNumberItem(int digit) {
    Label* note = addDigitLabel(*this, NoteSize, getMultiNumberPos(digit - 1));
    note->setText(std::to_string(digit));
    note->setRotation(noteBearing(digit - 1));
    return note;
}

void SudokuRingItemModern::selectCandidates(int digit) {
    _markedNote = digit;
    refresh();
}

void SudokuRingItemModern::cancelSelectCandidates() {
    if (_markedNote != 0)
        selectCandidates(0);
}

void SudokuRingItemModern::shakeItem() {
    shake(*_numberLabel, lift(NumberSize), ShakeReach);
}

bool SudokuRingItemModern::isBlinking() const {
    return isScheduled(BlinkTimer);
}

void SudokuRingItemModern::blinkItem(bool on) {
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

void SudokuRingItemModern::fadeNumberItem(bool in, float seconds) {
    _numberLabel->stopAllActions();
    _numberLabel->runAction(act::fadeTo(seconds, in ? 255 : 0));
}

void SudokuRingItemModern::showInput(bool show) {
    _inputShown = show;
    refresh();
}

void SudokuRingItemModern::refresh() {
    const bool inputShown = _inputShown || getSudokuItemType() == SudokuItemType::Given;
    _numberLabel->setText(inputShown && getNumber() != 0 ? std::to_string(getNumber()) : "");
    _numberLabel->setColor(numberColor());

    _noteMarker->setVisible(false);
    for (int digit = 1; digit <= GridSize; ++digit) {
        const bool shown = inputShown && isNoteShow(digit);
        Label*& note = _notes[digit - 1];
        if (shown && !note)
            note = createNumberItem(digit);
        if (!note)
            continue;
        note->setVisible(shown);
        note->setColor(digit == _markedNote ? ColorMgrModern::HighlightedNote : ColorMgrModern::Input);
        if (shown && digit == _markedNote) {
            _noteMarker->setPosition(getMultiNumberPos(digit - 1));
            _noteMarker->setRotation(note->getRotation());
            _noteMarker->setVisible(true);
        }
    }
}

} // namespace tilvaro
