/*
 * Applies keys and hints to the selected cell and judges the result. A key is routed by the kind
 * of cell selected and then by its panel; the handler changes the cell, checks the board, selects
 * the cell again to renew its highlights, and where the change may finish the puzzle tests for
 * completion. Undo states are recorded before the change they cover. The check goes by the
 * variant's rules, or by the exercise when one is loaded, and that choice also decides what counts
 * as complete.
 */
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/SudokuLED/ISudokuItemLED.h"
#include "Toolkit/Callback.h"

#include <cassert>

namespace tilvaro {

namespace {

DigitSet toggled(DigitSet digits, int digit) {
    return digits.contains(digit) ? digits.without(digit) : digits.with(digit);
}

} // namespace

InputResult ISudokuLayer::inputKey(int code) {
    const InputResult result = handleInputKey(code);
    assertInvariant();
    return result;
}

bool ISudokuLayer::holdsInvariant() const {
    // These are read by the same index as the table of cells, so both must be in layout order.
    const std::vector<CellState> given = _rules.data().startingCells();
    for (std::size_t index = 0; index < _items.size(); ++index) {
        const ISudokuItem* item = _items[index];
        if (!item)
            continue;
        if (!item->isConsistent())
            return false;
        // The whole state is compared, so a given must keep its owner as well as its digit. A
        // given without a digit sets no demand.
        if (given[index].owner == CellOwner::Given && !given[index].digits.empty() &&
            item->getCellState() != given[index])
            return false;
    }
    return true;
}

void ISudokuLayer::assertInvariant() const {
    assert(holdsInvariant());
}

InputResult ISudokuLayer::handleInputKey(int code) {
    // Cleared for each key, because `checkError` raises the flag but does not lower it.
    _inputError = false;
    if (code < 0)
        return refuse(InputResult::Refused);
    ISudokuItem* item = getCurSudokuItem();
    // A selected given or hinted cell is treated like no selection: the key lights its digit and
    // leaves the cell as it is.
    if (!item || item->getSudokuItemType() != SudokuItemType::Player)
        return handleInputKeySelectNum(code);

    const int digit = KeyCode::digitOf(code);
    switch (KeyCode::panelOf(code)) {
    case KeyCode::Single: return digit == 0 ? handleInputKey0(*item) : handleInputKeyFromSingleKeyboard(*item, digit);
    case KeyCode::Number:
    case KeyCode::Note: return digit == 0 ? handleInputKey0(*item) : handleInputKeyFromMultiKeyboard(*item, code);
    case KeyCode::LEDDigit:
    case KeyCode::LEDSegment: return handleInputKeyFromLEDKeyboard(*item, code);
    default: return refuse(InputResult::Refused);
    }
}

InputResult ISudokuLayer::refuse(InputResult reason) {
    _inputError = true;
    return reason;
}

// Selecting starts by cancelling the present selection, which is why the cell is passed by value.
// Afterwards the same cell is selected, with highlights that fit its new digits, so callers can go
// on using `_selectedCell`.
void ISudokuLayer::checkAndReselect() {
    checkError();
    selectItem(_selectedCell);
}

InputResult ISudokuLayer::handleInputKey0(ISudokuItem& item) {
    if (item.getNumbers().empty()) {
        // Key 0 on an empty cell still puts it back into number mode, although the key is refused.
        item.setSudokuItemMode(SudokuItemMode::Number);
        return refuse(InputResult::NothingToErase);
    }
    saveSudokuState();
    item.setCellState({});
    checkAndReselect();
    // The check may have raised the flag over digits elsewhere on the board; a successful erasure
    // does not count as an input error.
    _inputError = false;
    return InputResult::Done;
}

InputResult ISudokuLayer::handleInputKeySelectNum(int code) {
    // Comes first, since cancelling puts out the highlights that the calls below light.
    cancelSelect();
    const int panel = KeyCode::panelOf(code);
    // These tests depend on the numeric order of the panel constants; reordering them would change
    // which keys light numbers and which light notes.
    if (panel <= KeyCode::Number)
        selectNumber(KeyCode::digitOf(code), true);
    if (panel <= KeyCode::Note)
        selectNote(KeyCode::digitOf(code), true);
    return InputResult::Done;
}

InputResult ISudokuLayer::handleInputKeyFromSingleKeyboard(ISudokuItem& item, int digit) {
    saveSudokuState();
    // One digit is the cell's number, several are its notes.
    const DigitSet digits = toggled(item.getNumbers(), digit);
    // Pressing 5 in an empty cell gives the number 5, then 7 gives the notes 5 and 7, 7 again
    // gives the number 5, and 5 again empties the cell.
    const bool asNotes = digits.size() > 1;
    item.setCellState({CellOwner::Player, asNotes, digits},
                      digits.empty() ? NumberAnimation::None : NumberAnimation::Zoom);
    checkAndReselect();
    // Selecting the cell again has put out the highlights, so the digit just noted is lit after
    // it.
    if (asNotes)
        highlightDigit(digit);
    checkSudokuCompleted();
    return InputResult::Done;
}

InputResult ISudokuLayer::handleInputKeyFromMultiKeyboard(ISudokuItem& item, int code) {
    const int digit = KeyCode::digitOf(code);
    if (KeyCode::panelOf(code) == KeyCode::Number) {
        enterNumber(item, digit);
        autoHandleCandidates();
    } else {
        saveSudokuState();
        // The mode changes before the digits are read, so the toggle starts from what the cell
        // holds as notes.
        item.setSudokuItemMode(SudokuItemMode::Notes);
        item.setNumbers(toggled(item.getNumbers(), digit));
        checkAndReselect();
        highlightDigit(digit);
    }
    checkSudokuCompleted();
    return InputResult::Done;
}

void ISudokuLayer::enterNumber(ISudokuItem& item, int digit) {
    // The digit that the cell already shows is taken away again, without striking or restoring
    // notes elsewhere.
    if (item.isNumberShow(digit)) {
        saveSudokuState();
        item.setNumber(0);
        checkAndReselect();
        return;
    }
    // Striking notes changes other cells too, so one undo step then has to cover the whole board.
    if (_autoRemoveCandidates)
        saveSudokuFrameState();
    else
        saveSudokuState();
    item.setCellState(CellState::number(digit), NumberAnimation::Zoom);
    checkAndReselect();
    // The state was set by the check just made. A digit that breaks a rule, such as a second 5 in
    // a row, leaves the notes around it untouched.
    if (item.getSudokuItemState() == SudokuItemState::Normal)
        eraseRelativeCandidates(_selectedCell, digit);
}

InputResult ISudokuLayer::handleInputKeyFromLEDKeyboard(ISudokuItem& item, int code) {
    auto* figure = dynamic_cast<ISudokuItemLED*>(&item);
    // Refuses a cell that is not an LED one, and the bare segment code, which names no segment to
    // light.
    if (!figure || code == KeyCode::LEDSegment)
        return refuse(InputResult::Refused);

    const int digit = KeyCode::digitOf(code);
    if (KeyCode::panelOf(code) == KeyCode::LEDDigit) {
        figure->addNumberBit(figure->getOrgNumberBit());
        if (item.isNumberShow(digit))
            item.setNumber(0);
        else
            item.setNumber(digit, NumberAnimation::Zoom);
    } else {
        item.setCellState({});
        // Segment n is bit n - 1, so 4 gives 1 << 3 = 8; the byte has room for 1 to 8.
        figure->addNumberBit(static_cast<std::uint8_t>(1 << (digit - 1)));
    }
    checkAndReselect();
    checkSudokuCompleted();
    return InputResult::Done;
}

InputResult ISudokuLayer::hint() {
    ISudokuItem* item = getCurSudokuItem();
    if (!item)
        return InputResult::NoSelection;
    if (item->getSudokuItemType() != SudokuItemType::Player)
        return item->getSudokuItemType() == SudokuItemType::Given ? InputResult::GivenCell : InputResult::HintedCell;
    const int answer = getAnswer(_selectedCell);
    // 0 means that no answer is known for this cell, so the cell is left as it is.
    if (answer == 0)
        return InputResult::Refused;

    item->setNumber(0);
    // No undo state is recorded, and the new owner makes `handleInputKey` treat the cell as no
    // longer the player's.
    item->setCellState(CellState::number(answer, CellOwner::Hinted), NumberAnimation::Zoom);
    checkAndReselect();
    checkSudokuCompleted();
    return InputResult::Done;
}

void ISudokuLayer::restartSudoku() {
    for (ISudokuItem* item : getAllSudokuItem())
        if (item->getSudokuItemType() != SudokuItemType::Given)
            item->setCellState({});
    clearAllSudokuRecord();
    clearSelection();
    showRuleErrors({});
    // Must follow the loop above, which has emptied the notes that an exercise starts with.
    startExercise();
}

void ISudokuLayer::resetAllSudokuItem() {
    for (ISudokuItem* item : getAllSudokuItem())
        item->resetItem();
}

void ISudokuLayer::showInput(bool show) {
    for (ISudokuItem* item : getAllSudokuItem())
        item->showInput(show);
}

void ISudokuLayer::checkError() {
    // The variant's rules are not asked in an exercise, and `_inputError` stays as it was.
    if (_exercise) {
        checkExercise();
        return;
    }
    const RuleErrors errors =
        _rules.check(getCellStates(), getCurSudokuItem() ? std::optional(_selectedCell) : std::nullopt);
    for (const Cell cell : layout().cells())
        if (ISudokuItem* item = getSudokuItem(cell)) {
            const bool wrong = std::ranges::find(errors.cells, cell) != errors.cells.end();
            // Written for correct cells too, so that a mark from an earlier check goes once its
            // cause is gone.
            item->setSudokuItemState(wrong ? SudokuItemState::Error : SudokuItemState::Normal);
        }
    if (errors.any)
        _inputError = true;
    showRuleErrors(errors);
}

bool ISudokuLayer::isSudokuCompleted() const {
    if (!_exercise)
        return _rules.isComplete(getCellStates());
    // Each cell is judged by itself, so an exercise can be complete while the board still has open
    // cells.
    return std::ranges::all_of(AllCells, [this](Cell cell) { return _exercise->isDone(cell, stateOf(cell)); });
}

CellState ISudokuLayer::stateOf(Cell cell) const {
    const ISudokuItem* item = getSudokuItem(cell);
    return item ? item->getCellState() : CellState{};
}

void ISudokuLayer::startExercise() {
    if (!_exercise)
        return;
    for (const Cell cell : AllCells) {
        ISudokuItem* item = getSudokuItem(cell);
        if (!item)
            continue;
        // A cell for which the exercise has no starting notes keeps its state.
        if (const DigitSet notes = _exercise->startingNotes(cell); !notes.empty())
            item->setCellState(CellState::notes(notes));
        showCellError(cell, false);
    }
}

void ISudokuLayer::checkExercise() {
    for (const Cell cell : AllCells) {
        ISudokuItem* item = getSudokuItem(cell);
        if (!item || item->getSudokuItemType() != SudokuItemType::Player)
            continue;
        const auto [wrong, wrongNotes] = _exercise->judge(cell, item->getCellState());
        // A wrong number marks the whole cell as an error, while wrong notes are marked digit by
        // digit below. The background shows either kind.
        const bool wrongNumber = wrong && item->getSudokuItemMode() == SudokuItemMode::Number;
        item->setSudokuItemState(wrongNumber ? SudokuItemState::Error : SudokuItemState::Normal);
        for (const int digit : wrongNotes)
            item->setNoteError(digit);
        showCellError(cell, wrong);
    }
}

bool ISudokuLayer::checkSudokuCompleted() {
    const bool completed = isSudokuCompleted();
    // The callback runs on each call that finds the board complete, not just the first.
    if (completed)
        notify(_completedCallback, this);
    return completed;
}

} // namespace tilvaro
