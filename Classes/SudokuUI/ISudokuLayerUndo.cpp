#include "SudokuUI/ISudokuLayer.h"

namespace tilvaro {

using namespace engine;

namespace {

int idOf(ColorId role) {
    return static_cast<int>(role);
}

/// Ids beyond those of the roles are read as the one for any other colour.
ColorId roleOf(int id) {
    return id >= idOf(ColorId::Given) && id <= idOf(ColorId::White) ? static_cast<ColorId>(id) : ColorId::White;
}

ItemSnapshot snapshotOf(const ISudokuItem& item, ColorId frameColor) {
    ItemSnapshot snapshot;
    snapshot.inNotesMode = item.getSudokuItemMode() == SudokuItemMode::Notes;
    snapshot.highlighted = item.isItemHighLight();
    snapshot.current = item.isCurItem();
    snapshot.frameColor = item.isItemSelected() ? idOf(frameColor) : 0;
    if (snapshot.inNotesMode) {
        for (const int digit : DigitSet::all()) {
            snapshot.noteColors[digit - 1] = item.isNoteShow(digit) ? idOf(item.getNoteColor(digit)) : 0;
            snapshot.noteBaseColors[digit - 1] = item.isNoteBaseShow(digit) ? idOf(item.getNoteBaseColor(digit)) : 0;
        }
        return snapshot;
    }
    snapshot.number = item.getNumber();
    snapshot.owner = item.getSudokuItemType();
    snapshot.error = item.getSudokuItemState() == SudokuItemState::Error;
    snapshot.numberColor = idOf(item.getNumColor());
    snapshot.numberBase = item.isNumberBaseShow() ? static_cast<int>(item.getNumBaseType()) + 1 : 0;
    snapshot.numberBaseColor = idOf(item.getNumBaseColor());
    return snapshot;
}

void restoreContent(ISudokuItem& item, const ItemSnapshot& snapshot) {
    // No move makes or unmakes a given, whatever a damaged history says.
    if (item.getSudokuItemType() == SudokuItemType::Given || snapshot.owner == SudokuItemType::Given)
        return;
    CellState state = CellState::number(snapshot.number, snapshot.owner);
    state.inNotesMode = snapshot.inNotesMode;
    for (const int digit : DigitSet::all())
        if (snapshot.noteColors[digit - 1] != 0)
            state.digits.insert(digit);
    if (state != item.getCellState())
        item.setCellState(state, NumberAnimation::Zoom);
}

// The notes take the colours that their markers and errors give them, not those that the history holds: a history
// made by an older version holds the colours of the look that wrote it.
void restoreLook(ISudokuItem& item, const ItemSnapshot& snapshot) {
    if (item.getSudokuItemMode() == SudokuItemMode::Notes) {
        for (const int digit : DigitSet::all())
            if (const int id = snapshot.noteBaseColors[digit - 1]; id != 0)
                item.setNoteBaseShow(digit, id, true, roleOf(id));
        item.updateNumberColor();
    } else if (item.getSudokuItemType() == SudokuItemType::Player && snapshot.error) {
        item.setSingleNumError();
    }
    item.highLightItem(snapshot.highlighted);
    item.selectItem(snapshot.frameColor != 0);
}

} // namespace

bool ISudokuLayer::saveSudokuState() {
    const ISudokuItem* item = getCurSudokuItem();
    if (item)
        _history.pushBackOperateData(_selectedCell, item->getCellState(), _selectedNumber, _selectedNote);
    return item != nullptr;
}

bool ISudokuLayer::saveSudokuFrameState() {
    _history.pushBackSudokuData(getAllItemStates(), _selectedCell, _selectedNumber, _selectedNote);
    return true;
}

BoardSnapshot ISudokuLayer::getAllItemStates() const {
    // Three grids and more do not fit into a record; what one entry can change there does.
    const bool fits = _items.size() <= ISudokuState::MaxSnapshotCells;
    BoardSnapshot entries;
    for (const Cell cell : fits ? layout().cells() : _rules.relatedCells(_selectedCell))
        if (const ISudokuItem* item = getSudokuItem(cell))
            entries.push_back({cell, snapshotOf(*item, _selectFrameColor).toWord()});
    return entries;
}

bool ISudokuLayer::undo() {
    if (!restoreSudokuState())
        return false;
    assertInvariant();
    // The last wrong digit may go this way, when the other cells have been revealed since.
    checkSudokuCompleted();
    return true;
}

bool ISudokuLayer::restoreSudokuState() {
    cancelSelect();
    while (const std::optional<UndoRecord> record = _history.popSudokuState()) {
        // A revealed cell takes no input, so its older moves have nothing left to undo.
        const ISudokuItem* item = getSudokuItem(record->cell);
        if (std::holds_alternative<CellState>(record->before) &&
            (!item || item->getSudokuItemType() != SudokuItemType::Player))
            continue;
        std::visit([&](const auto& before) { restore(*record, before); }, record->before);
        // A snapshot brings back the marks of errors that it saw, which are not the exercise's.
        if (_exercise)
            checkError();
        reportSelection();
        return true;
    }
    return false;
}

void ISudokuLayer::restore(const UndoRecord& record, const CellState& before) {
    ISudokuItem* item = getSudokuItem(record.cell);
    item->setNumber(0);
    item->setCellState(before, NumberAnimation::Zoom);
    _selectedCell = record.cell;
    checkAndReselect();
    _selectedNumber = record.number;
    _selectedNote = record.note;
    selectNumber(record.number, false);
    selectNote(record.note, false);
}

void ISudokuLayer::restore(const UndoRecord& record, const BoardSnapshot& before) {
    _selectedCell = getSudokuItem(record.cell) ? record.cell : NoCell;
    _selectedNumber = record.number;
    _selectedNote = record.note;
    for (const auto& [cell, word] : before)
        if (ISudokuItem* item = getSudokuItem(cell))
            restoreContent(*item, ItemSnapshot::fromWord(word));
    checkError();

    Region area;
    for (const auto& [cell, word] : before)
        if (ISudokuItem* item = getSudokuItem(cell)) {
            restoreLook(*item, ItemSnapshot::fromWord(word));
            if (item->isItemSelected())
                area.push_back(cell);
        }
    if (!area.empty())
        showSelectAreaFrame(area, ColorId::White);
    selectCurItem(_selectedCell);
}

} // namespace tilvaro
