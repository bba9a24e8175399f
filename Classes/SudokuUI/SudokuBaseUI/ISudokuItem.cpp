#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Engine/Base/Clock.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {
constexpr std::string_view LongPressTimer = "long press";
}

ISudokuItem::ISudokuItem(CellKind kind) : _kind(kind) {
    _noteColors.fill(colors::Transparent);
    _noteBaseColors.fill(colors::Transparent);
}

void ISudokuItem::setCellState(const CellState& state, NumberAnimation animation) {
    setSudokuItemType(SudokuItemType::Player);
    setSudokuItemState(SudokuItemState::Normal);
    setSudokuItemMode(state.inNotesMode ? SudokuItemMode::Notes : SudokuItemMode::Number);
    if (state.inNotesMode)
        setNumbers(state.digits);
    else
        setNumber(state.digit(), animation);
    setSudokuItemType(state.owner);
}

void ISudokuItem::resetItem() {
    setCellState({});
    resetKind();
}

void ISudokuItem::setSudokuItemType(SudokuItemType type) {
    if (std::exchange(_type, type) != type)
        drawType();
}

void ISudokuItem::setSudokuItemMode(SudokuItemMode mode) {
    if (_type != SudokuItemType::Player || std::exchange(_mode, mode) == mode)
        return;
    _number = 0;
    _digits = {};
    drawMode();
}

bool ISudokuItem::setNumber(int number, NumberAnimation animation) {
    if (number < 0 || number > GridSize)
        return false;
    if (!takesNumber()) {
        drawRefusal();
        return false;
    }
    setSudokuItemMode(SudokuItemMode::Number);
    const int before = std::exchange(_number, number);
    if (before == number)
        return false;
    _digits = CellState::number(number).digits;
    drawNumber(before, animation);
    return true;
}

bool ISudokuItem::setNumbers(DigitSet notes) {
    if (_type != SudokuItemType::Player || _mode != SudokuItemMode::Notes || notes == _digits)
        return false;
    _digits = notes;
    drawNotes();
    return true;
}

bool ISudokuItem::isConsistent() const {
    if (_mode == SudokuItemMode::Notes)
        return _number == 0;
    return _number >= 0 && _number <= GridSize && _digits == CellState::number(_number).digits;
}

void ISudokuItem::setSudokuItemState(SudokuItemState state) {
    if (_type != SudokuItemType::Player)
        return;
    const SudokuItemState before = std::exchange(_state, state);
    const DigitSet errorsBefore = _noteErrors;
    if (state == SudokuItemState::Normal)
        _noteErrors = {};
    if (before != state || errorsBefore != _noteErrors)
        drawState(before);
}

void ISudokuItem::setNoteError(int digit) {
    if (digit < 1 || digit > GridSize || _type != SudokuItemType::Player)
        return;
    if (_noteErrors.contains(digit)) {
        setSudokuItemState(SudokuItemState::Error);
        return;
    }
    _noteErrors.insert(digit);
    const SudokuItemState before = std::exchange(_state, SudokuItemState::Error);
    drawState(before);
}

void ISudokuItem::setNumberShow(int number, bool show, Color color) {
    if (show) {
        setSudokuItemMode(SudokuItemMode::Number);
        setNumber(number, NumberAnimation::Fade);
        setNumberColor(color, NumberAnimation::Tint);
    } else if (_mode == SudokuItemMode::Number && _number != 0) {
        setNumber(0, NumberAnimation::Fade);
    }
}

void ISudokuItem::setNumberColor(Color color, NumberAnimation /*animation*/) {
    _numberColor = color;
}

void ISudokuItem::setNoteShow(int digit, bool show, Color color) {
    if (digit < 1 || digit > GridSize || _type != SudokuItemType::Player)
        return;
    if (!show) {
        if (isNoteShow(digit)) {
            _digits = _digits.without(digit);
            drawNoteShown(digit, false, color);
        }
        return;
    }
    setSudokuItemMode(SudokuItemMode::Notes);
    _digits = _digits.with(digit);
    _noteColors[digit - 1] = color;
    drawNoteShown(digit, true, color);
}

void ISudokuItem::setNumberBaseShow(NumberBase type, bool show, Color color, bool /*animate*/) {
    _numberBaseType = type;
    _numberBaseShown = show;
    _numberBaseColor = color;
}

void ISudokuItem::setNoteBaseShow(int digit, int /*kind*/, bool show, Color color) {
    _noteBases = show ? _noteBases.with(digit) : _noteBases.without(digit);
    _noteBaseColors[digit - 1] = color;
}

void ISudokuItem::enableTouch(bool enable) {
    setTouchMode(enable ? TouchMode::Share : TouchMode::Off);
    if (!enable)
        leave();
}

bool ISudokuItem::onTouchBegan(const Touch& touch) {
    if (isHit(touch)) {
        arrive(_clickCallback);
        const double time = now();
        if (_lastPressTime && time - *_lastPressTime < DoubleTapTime)
            onItemDoubleClicked();
        _lastPressTime = time;
    }
    return true;
}

void ISudokuItem::onTouchMoved(const Touch& touch) {
    if (!isHit(touch))
        leave();
    else if (!_touchInside)
        arrive(_moveInCallback);
}

bool ISudokuItem::isHit(const Touch& touch) const {
    const Vec2 point = convertToNodeSpace(touch.location);
    return _touchRect.contains(point) && point.x < _touchRect.maxX() && point.y < _touchRect.maxY() && isShown();
}

void ISudokuItem::arrive(const NodeCallback& callback) {
    VibrateMgr::getInstance()->vibratePhone(1);
    SoundMgr::getInstance()->playSelect();
    _touchInside = true;
    scheduleOnce(LongPressTimer, LongPressTime, [this] { onItemLongPressed(); });
    notify(callback, this);
}

void ISudokuItem::leave() {
    if (std::exchange(_touchInside, false))
        unschedule(LongPressTimer);
}

} // namespace tilvaro
