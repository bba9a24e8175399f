/*
 * Moves a game between byte records and the board's items, both ways. A load is parsed before it
 * replaces `_rules` and `_history`, then copied into the items and compared with them, and a
 * refused one gives way to the game that `present` captured beforehand. Saving takes the cells
 * from the items and the rest from `_rules`. `getCalcData` and `setCalcData` only exchange digits
 * by slot and leave the rules and the history alone.
 */
#include "Core/ConfigStringMgr.h"
#include "Engine/Base/Log.h"
#include "SudokuUI/ISudokuLayer.h"

#include <chrono>

namespace tilvaro {

// The exercise is parsed before anything changes, so a bad one refuses the load with the present
// game intact. Without candidates `_exercise` ends up empty.
bool ISudokuLayer::setSudokuData(ByteView puzzle, ByteView answer, ByteView extra, ByteView user, ByteView history) {
    const bool byCandidates = _skill > SudokuSkillType::NakedSingle && !extra.empty();
    std::optional<CandidateExercise> exercise = byCandidates ? CandidateExercise::parse(extra) : std::nullopt;
    if (byCandidates && !exercise)
        return false;
    Loaded before = present();
    if (!initSudokuData(puzzle, answer, extra, user, history))
        return false;
    _exercise = std::move(exercise);
    return showLoaded(std::move(before));
}

// Folds the cells as played into a fresh parse, so that a rollback brings back the moves made so
// far. Should that parse fail, the rules are returned as they stand.
ISudokuLayer::Loaded ISudokuLayer::present() const {
    const GameRecord shown = _rules.data().toSave(getCellStates());
    std::optional<BoardData> data =
        BoardData::parse(getSudokuType(), shown.block(RecordBlock::Puzzle), shown.block(RecordBlock::Answer),
                         shown.block(RecordBlock::Extra), shown.block(RecordBlock::User));
    return {data ? VariantRules(std::move(*data)) : _rules, _history, _exercise};
}

bool ISudokuLayer::showLoaded(Loaded before) {
    if (updateSudokuDataToLayer() && holdsInvariant())
        return true;
    engine::logError("Refused a game of ", ConfigStringMgr::getSudokuID(getSudokuType()),
                     ": its cells do not hold what it gives them");
    _rules = std::move(before.rules);
    _history = std::move(before.history);
    _exercise = std::move(before.exercise);
    // The items already show the refused game, so the restored one has to be loaded into them
    // again.
    updateSudokuDataToLayer();
    return false;
}

// An empty `puzzle` stands for the present one, whose answer is then used too unless another is
// given.
bool ISudokuLayer::initSudokuData(ByteView puzzle, ByteView answer, ByteView extra, ByteView user, ByteView history) {
    // These copies own the bytes that the views may point to below, so they have to live until
    // `parse` returns.
    const Bytes presentPuzzle = _rules.data().puzzleBlock();
    const Bytes presentAnswer = _rules.data().answerBlock();
    if (puzzle.empty()) {
        puzzle = presentPuzzle;
        answer = answer.empty() ? presentAnswer : answer;
    }
    // The blocks may be the board's own, so all are read before anything is replaced.
    std::optional<BoardData> data = BoardData::parse(getSudokuType(), puzzle, answer, extra, user);
    if (!data)
        return false;
    // A damaged history costs some undo steps, not the game.
    clearAllSudokuRecord();
    _history.setSudokuStateData(history, data->layout());
    initCellData(std::move(*data));
    return true;
}

// One index runs through `_items`, the layout's cells and the loaded states alike. A place without
// an item is skipped and counts as held.
bool ISudokuLayer::updateSudokuDataToLayer() {
    const std::span<const CellState> loaded = _rules.data().cells();
    for (std::size_t index = 0; index < _items.size(); ++index)
        if (_items[index])
            loadItem(*_items[index], layout().cells()[index], loaded[index]);
    showSudokuData();
    // The look only draws: whatever it changed in a cell would be saved over the game.
    bool held = true;
    for (std::size_t index = 0; index < _items.size(); ++index)
        held = held && (!_items[index] || _items[index]->getCellState() == loaded[index]);
    // Comes after the comparison, so what it changes in the cells is not taken for a failed load.
    startExercise();
    return held;
}

void ISudokuLayer::loadItem(ISudokuItem& item, Cell cell, const CellState& state) {
    item.resetItem();
    item.showInput(true);
    if (item.getCellKind() == CellKind::LED)
        item.setNumberBits(_rules.data().segmentsAt(cell));
    item.setCellState(state);
}

bool ISudokuLayer::setResultData(const GameRecord& record) {
    Loaded before = present();
    if (!analyzeResultData(record))
        return false;
    _exercise.reset();
    return showLoaded(std::move(before));
}

bool ISudokuLayer::analyzeResultData(const GameRecord& record) {
    std::optional<BoardData> data = BoardData::fromResult(getSudokuType(), record);
    if (!data)
        return false;
    clearAllSudokuRecord();
    initCellData(std::move(*data));
    return true;
}

GameRecord ISudokuLayer::toRecord(std::span<const CellState> cells) const {
    GameRecord record = _rules.data().toSave(cells);
    record.selectedX = _selectedCell.x;
    record.selectedY = _selectedCell.y;
    return record;
}

GameRecord ISudokuLayer::getSudokuData() const {
    if (!_exercise)
        return toRecord(getCellStates());
    std::vector<CellState> cells;
    for (const Cell cell : layout().cells()) {
        const CellState state = stateOf(cell);
        // A wrong digit stays, for the hint that points at it.
        const bool wrongDigit = state.digit() != 0 && state.digit() != getAnswer(cell);
        const DigitSet notes = _exercise->startingNotes(cell);
        // With answer 7 and starting notes 2 and 7, a right 7 or an empty cell goes back to those
        // notes, while a 5 is kept. A cell without starting notes keeps its state.
        cells.push_back(notes.empty() || wrongDigit ? state : CellState::notes(notes));
    }
    return toRecord(cells);
}

// Built from the cells as they stand, not from `getSudokuData`, so an exercise is saved with the
// progress made in it.
GameRecord ISudokuLayer::getSaveData(int hintsUsed, int hintsLeft, int refillSeconds) const {
    GameRecord record = toRecord(getCellStates());
    record.setBlock(RecordBlock::History, _history.getSudokuStateData());
    record.setBlock(RecordBlock::Hints, packValues<std::int32_t>(std::array{hintsUsed, hintsLeft, refillSeconds}));
    return record;
}

GameRecord ISudokuLayer::getResultData() const {
    GameRecord record = _rules.data().toResult(getCellStates());
    record.writtenAt = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    return record;
}

Bytes ISudokuLayer::getCalcData() const {
    // Slots of cells that are not the player's stay 0. A single address without an item makes the
    // whole result empty.
    std::vector<int> digits(layout().slotCount());
    for (const Cell address : layout().addresses()) {
        const ISudokuItem* item = getSudokuItem(address);
        if (!item)
            return {};
        if (item->getSudokuItemType() == SudokuItemType::Player)
            digits[layout().slotOf(address)] = item->getNumber();
    }
    return packValues<std::int32_t>(digits);
}

bool ISudokuLayer::setCalcData(ByteView answer) {
    const std::vector<std::int32_t> digits = unpackValues<std::int32_t>(answer);
    // Both checks run before the first cell is set, so a refused answer changes nothing.
    if (std::ssize(digits) != layout().slotCount() ||
        std::ranges::any_of(digits, [](int digit) { return digit < 0 || digit > GridSize; }))
        return false;
    for (const Cell cell : layout().cells()) {
        ISudokuItem* item = getSudokuItem(cell);
        // Numbers entered by the player stay. Cells filled here become givens, so a later answer
        // overwrites them.
        if (item && (item->getNumber() == 0 || item->getSudokuItemType() == SudokuItemType::Given))
            item->setCellState(CellState::number(digits[layout().slotOf(cell)], CellOwner::Given),
                               NumberAnimation::Zoom);
    }
    return true;
}

} // namespace tilvaro
