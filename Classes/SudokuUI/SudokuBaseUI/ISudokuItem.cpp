/*
 * Keeps a cell's type, mode, digits, errors, markers and touch state in step, and tells the look
 * what to redraw. A change to the digits, type or errors first updates the fields, then the colour
 * roles through `takeRoles`, and only then calls a drawing hook, which can thus read the finished
 * state. A change of mode empties the cell, so the mode is set before the contents. Touches go
 * through `arrive` and `leave`, which share `_touchInside` and the long press timer.
 */
#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Engine/Base/Clock.h"
#include "Toolkit/Callback.h"

#include <tuple>

namespace tilvaro {

using namespace engine;

namespace {
constexpr std::string_view LongPressTimer = "long press";
}

ISudokuItem::ISudokuItem(Look look, CellKind kind) : _kind(kind), _palette(paletteOf(look)) {
    _noteColors.fill(ColorId::Input);
    _noteBaseColors.fill(ColorId::Input);
}

// Makes the cell a player's first, because the state, mode and digit setters refuse a fixed cell,
// and sets the real owner last. For a given 5, the cell turns into a player's, takes the 5, and
// then becomes a given, which also changes the number's role.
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
    setNumberBaseShow(NumberBase::None, false, ColorId::White, false);
    resetKind();
}

void ISudokuItem::setSudokuItemType(SudokuItemType type) {
    if (std::exchange(_type, type) == type)
        return;
    const bool recoloured = takeRoles();
    drawType();
    if (recoloured)
        drawRoles(NumberAnimation::None);
}

void ISudokuItem::setSudokuItemMode(SudokuItemMode mode) {
    if (_type != SudokuItemType::Player || std::exchange(_mode, mode) == mode)
        return;
    _number = 0;
    _digits = {};
    // The markers belonged to the notes, which are gone.
    _noteBases = {};
    takeRoles();
    drawMode();
}

bool ISudokuItem::setNumber(int number, NumberAnimation animation) {
    if (number < 0 || number > GridSize)
        return false;
    if (!takesNumber()) {
        drawRefusal();
        return false;
    }
    // Changes nothing in number mode. An LED cell in notes mode is emptied here, so `before` is
    // then 0.
    setSudokuItemMode(SudokuItemMode::Number);
    const int before = std::exchange(_number, number);
    if (before == number)
        return false;
    _digits = CellState::number(number).digits;
    takeRoles();
    drawNumber(before, animation);
    return true;
}

bool ISudokuItem::setNumbers(DigitSet notes) {
    if (_type != SudokuItemType::Player || _mode != SudokuItemMode::Notes || notes == _digits)
        return false;
    _digits = notes;
    takeRoles();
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
    if (before == state && errorsBefore == _noteErrors)
        return;
    const bool recoloured = takeRoles();
    drawState(before);
    if (recoloured)
        drawRoles(NumberAnimation::None);
}

void ISudokuItem::setNoteError(int digit) {
    if (digit < 1 || digit > GridSize || _type != SudokuItemType::Player)
        return;
    if (_noteErrors.contains(digit)) {
        setSudokuItemState(SudokuItemState::Error);
        return;
    }
    // The digit is kept even if its note is not shown, so a note that `setNumbers` adds later
    // takes the error role, unless it stands on a marker.
    _noteErrors.insert(digit);
    const SudokuItemState before = std::exchange(_state, SudokuItemState::Error);
    const bool recoloured = takeRoles();
    drawState(before);
    if (recoloured)
        drawRoles(NumberAnimation::None);
}

ColorId ISudokuItem::numberRole() const {
    switch (_type) {
    case SudokuItemType::Given: return ColorId::Given;
    case SudokuItemType::Hinted: return ColorId::Hint;
    case SudokuItemType::Player: break;
    }
    return _state == SudokuItemState::Error ? ColorId::Error : ColorId::Input;
}

// A marker wins over an error: a wrong note on a marker is white, and gets the error role back
// when the roles are taken after the marker has gone.
ColorId ISudokuItem::noteRole(int digit) const {
    if (isNoteBaseShow(digit))
        return ColorId::White;
    return isNoteError(digit) ? ColorId::Error : ColorId::Input;
}

bool ISudokuItem::takeRoles() {
    if (_mode == SudokuItemMode::Number) {
        const ColorId role = numberRole();
        return std::exchange(_numberColor, role) != role;
    }
    bool changed = false;
    for (const int digit : _digits) {
        const ColorId role = noteRole(digit);
        // The exchange stands left of `||` so that it runs for each digit. The other way round,
        // the first change would short-circuit it and leave later notes with their old roles.
        changed = std::exchange(_noteColors[digit - 1], role) != role || changed;
    }
    return changed;
}

void ISudokuItem::updateNumberColor() {
    if (takeRoles())
        drawRoles(NumberAnimation::None);
}

void ISudokuItem::drawRoles(NumberAnimation animation) {
    if (_mode == SudokuItemMode::Number)
        drawNumberColor(animation);
    else
        drawNoteColors();
}

void ISudokuItem::highLightItem(bool on) {
    if (std::exchange(_highlighted, on) != on)
        drawHighlight();
}

void ISudokuItem::selectItem(bool on) {
    if (std::exchange(_selected, on) != on)
        drawSelected();
}

void ISudokuItem::setCurItem(bool on) {
    if (std::exchange(_current, on) != on)
        drawCurrent();
}

void ISudokuItem::selectCandidates(int digit) {
    if (digit < 1 || digit > GridSize || _type == SudokuItemType::Given || !isNoteShow(digit))
        return;
    // Clears the old marker first, so that one note at most has one. The roles come last, since
    // `noteRole` reads the markers.
    cancelSelectCandidates();
    showNoteBase(digit, true, ColorId::Input, false);
    if (takeRoles())
        drawNoteColors();
}

void ISudokuItem::cancelSelectCandidates() {
    // Loops over a copy, since `showNoteBase` reassigns `_noteBases` on each pass.
    for (const int digit : DigitSet(_noteBases))
        showNoteBase(digit, false, ColorId::Input, false);
    // In number mode `takeRoles` would replace a number colour that a hint has set.
    if (_mode == SudokuItemMode::Notes && takeRoles())
        drawNoteColors();
}

void ISudokuItem::setNumberShow(int number, bool show, ColorId color) {
    if (show) {
        // The mode comes first, since `setNumber` refuses a cell in notes mode unless it is an LED
        // cell. A changed number also takes the cell's own role, so the hint's colour has to
        // follow it.
        setSudokuItemMode(SudokuItemMode::Number);
        setNumber(number, NumberAnimation::Fade);
        setNumberColor(color, NumberAnimation::Tint);
    } else if (_mode == SudokuItemMode::Number && _number != 0) {
        setNumber(0, NumberAnimation::Fade);
    }
}

void ISudokuItem::setNumberColor(ColorId color, NumberAnimation animation) {
    if (_mode == SudokuItemMode::Number && std::exchange(_numberColor, color) != color)
        drawNumberColor(animation);
}

void ISudokuItem::setNoteShow(int digit, bool show, ColorId color) {
    if (digit < 1 || digit > GridSize || _type != SudokuItemType::Player)
        return;
    if (!show) {
        if (isNoteShow(digit)) {
            _digits = _digits.without(digit);
            drawNoteShown(digit, false);
        }
        return;
    }
    setSudokuItemMode(SudokuItemMode::Notes);
    const bool shown = isNoteShow(digit);
    _digits = _digits.with(digit);
    // The exchange comes before the test of `shown`, or a newly added note would skip it and keep
    // an earlier colour.
    if (std::exchange(_noteColors[digit - 1], color) != color || !shown)
        drawNoteShown(digit, true);
}

void ISudokuItem::setNoteColor(int digit, ColorId color) {
    if (digit >= 1 && digit <= GridSize && isNoteShow(digit) && std::exchange(_noteColors[digit - 1], color) != color)
        drawNoteColors();
}

void ISudokuItem::setNumberBaseShow(NumberBase type, bool show, ColorId color, bool animate) {
    // `None` counts as hidden, so that the stored type and flag agree: a request for `None` with
    // `show` true is stored as `None` and false.
    show = show && type != NumberBase::None;
    const auto before = std::tuple(_numberBaseType, _numberBaseShown, _numberBaseColor);
    _numberBaseType = show ? type : NumberBase::None;
    _numberBaseShown = show;
    _numberBaseColor = color;
    if (before != std::tuple(_numberBaseType, _numberBaseShown, _numberBaseColor))
        drawNumberBase(animate);
}

void ISudokuItem::setNoteBaseShow(int digit, int /*kind*/, bool show, ColorId color) {
    if (digit >= 1 && digit <= GridSize)
        showNoteBase(digit, show, color, true);
}

void ISudokuItem::showNoteBase(int digit, bool show, ColorId color, bool animate) {
    const bool wasShown = isNoteBaseShow(digit);
    _noteBases = show ? _noteBases.with(digit) : _noteBases.without(digit);
    const ColorId before = std::exchange(_noteBaseColors[digit - 1], color);
    if (wasShown != show || (show && before != color))
        drawNoteBase(digit, animate);
}

bool ISudokuItem::setColorTags(int tags) {
    if (!_takesColorTags || tags < 0 || tags > MaxColorTags || std::exchange(_colorTags, tags) == tags)
        return false;
    drawColorTags();
    return true;
}

void ISudokuItem::onItemDoubleClicked() {
    // Counts 0, 1, 2, 3 and then 0 again, as 4 % 4 is 0.
    setColorTags((_colorTags + 1) % (MaxColorTags + 1));
}

void ISudokuItem::onItemLongPressed() {
    if (setColorTags(0))
        VibrateMgr::getInstance()->vibratePhone(0);
}

void ISudokuItem::enableTouch(bool enable) {
    setTouchMode(enable ? TouchMode::Share : TouchMode::Off);
    // Ends a press that is under way, or its long press timer would still fire on a cell that no
    // longer takes touches.
    if (!enable)
        leave();
}

bool ISudokuItem::onTouchBegan(const Touch& touch) {
    if (isHit(touch)) {
        arrive(_clickCallback);
        const double time = now();
        // Each hit restarts the interval, so hits at 0, 0.15 and 0.3 seconds count as two double
        // taps.
        if (_lastPressTime && time - *_lastPressTime < DoubleTapTime)
            onItemDoubleClicked();
        _lastPressTime = time;
    }
    // True even for a miss, so that the cell follows the touch and a finger can slide onto it
    // later.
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
    // Without the right and top edges, a point on a shared border hits one cell: with cells
    // spanning 0..40 and 40..80, x = 40 belongs to the second.
    return _touchRect.contains(point) && point.x < _touchRect.maxX() && point.y < _touchRect.maxY() && isShown();
}

void ISudokuItem::arrive(const NodeCallback& callback) {
    VibrateMgr::getInstance()->vibratePhone(1);
    SoundMgr::getInstance()->playSelect();
    _touchInside = true;
    // `leave` drops this timer, so a long press needs a full second without leaving the cell.
    scheduleOnce(LongPressTimer, LongPressTime, [this] { onItemLongPressed(); });
    notify(callback, this);
}

void ISudokuItem::leave() {
    if (std::exchange(_touchInside, false))
        unschedule(LongPressTimer);
}

} // namespace tilvaro
