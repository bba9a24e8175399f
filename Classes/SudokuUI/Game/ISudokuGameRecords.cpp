#include "Engine/Base/Log.h"
#include "Generator/SudokuMgr.h"
#include "Rules/VariantTraits.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Callback.h"

#include <chrono>

namespace tilvaro {

using namespace engine;

namespace {

/// The selected cell of a save in which none is.
constexpr Cell NoSelection{-1, -1};
/// 9999-12-31 23:59:59 UTC, in seconds since 1970.
constexpr std::int64_t LastSecondOf9999 = 253'402'300'799;

/// The values of a save's hint block.
enum HintValue : std::size_t { HintsUsed, HintsLeft, RefillSeconds, HintValueCount };

/// Why the record is no save that the game can go on with; empty when it is one.
std::string_view faultOfSave(const GameRecord& record) {
    const bool hintsFit = !record.hasBlock(RecordBlock::Hints) ||
                          record.block(RecordBlock::Hints).size() == HintValueCount * sizeof(std::int32_t);
    const std::optional<VariantTraits> variant = traitsOf(record.type);
    if (!variant || !variant->playable)
        return "no board plays its variant";
    if (record.tag != RecordTag::Save)
        return "it is no save";
    if (!record.hasOnlyKnownBlocks())
        return "it has a block of an unknown name";
    if (!hintsFit)
        return "its hint block is of the wrong length";
    if (!BoardData::fromSave(record))
        return "its cells do not make a board that can be finished";
    return {};
}

/// Names a count of a save that the game cannot go on with, and what it goes on with instead.
void refuseCount(SudokuType type, std::string_view name, std::int64_t stored, std::int64_t readsAs) {
    refuseSavedValue(type, name, std::to_string(stored), std::to_string(readsAs));
}

/// A count of a save within `0..most` as it stands, and any other as a new game's 0.
std::int64_t savedCount(SudokuType type, std::string_view name, std::int64_t stored, std::int64_t most) {
    if (stored >= 0 && stored <= most)
        return stored;
    refuseCount(type, name, stored, 0);
    return 0;
}

Bytes copyOf(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

std::int64_t secondsSince1970() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

} // namespace

void ISudokuGame::loadLevel(int level, NodeCallback loaded) {
    _level = level;
    _puzzle = {};
    _request = SudokuMgr::getInstance()->generateSudoku({_sudokuType, _sudokuDifficulty, _sudokuGameMode, level},
                                                        [this](const PuzzleData& puzzle) { _puzzle = puzzle; });
    queueLoadStep(std::move(loaded));
}

void ISudokuGame::loadLevelByInput(ByteView puzzle, ByteView answer, NodeCallback loaded) {
    _level = 0;
    _puzzle = {copyOf(puzzle), copyOf(answer), {}};
    queueLoadStep(std::move(loaded));
}

void ISudokuGame::queueLoadStep(NodeCallback loaded) {
    _laszyFuncs.addLaszyFunc([this, loaded = std::move(loaded)] {
        if (_request.isPending() || !_bSudokuLayerCreated)
            return false;
        // A request that another has overtaken leaves no puzzle either.
        if (_puzzle.empty() || !_sudokuLayer->setSudokuData(_puzzle.puzzle, _puzzle.answer, _puzzle.extra)) {
            failLoading();
            return true;
        }
        _loaded = true;
        onItemClick(nullptr);
        showNumberCount();
        notify(loaded, this);
        return true;
    });
    _laszyFuncs.runLaszyFunc();
}

bool ISudokuGame::restoreGame(const GameRecord& record, NodeCallback restored) {
    const std::string_view fault = record.type != _sudokuType ? "it is of another variant" : faultOfSave(record);
    if (!fault.empty()) {
        logError("Refused a saved game of ", savedGameName(_sudokuType), ": ", fault);
        return false;
    }
    _puzzle = {copyOf(record.block(RecordBlock::Puzzle)), copyOf(record.block(RecordBlock::Answer)),
               copyOf(record.block(RecordBlock::Extra))};
    // A counter that makes no sense is no reason to lose the game.
    _timeCount = _spentTime = savedCount(_sudokuType, "seconds", record.spentTime, MaxCount);
    _useHint = static_cast<int>(savedCount(_sudokuType, "hints used", record.hintsUsed, MaxCount));
    // Nothing reads when the save was made, and the next save writes its own time; one before 1970 or after the year
    // 9999 is none that a save is made at.
    if (record.writtenAt < 0 || record.writtenAt > LastSecondOf9999)
        refuseSavedValue(_sudokuType, "time of writing", std::to_string(record.writtenAt), "the time of the next save");

    _laszyFuncs.addLaszyFunc([this, record, restored = std::move(restored)] {
        if (_bSudokuLayerCreated)
            showSavedGame(record, restored);
        return _bSudokuLayerCreated;
    });
    _laszyFuncs.runLaszyFunc();
    return true;
}

void ISudokuGame::showSavedGame(const GameRecord& record, const NodeCallback& restored) {
    if (!_sudokuLayer->setSudokuData(_puzzle.puzzle, _puzzle.answer, _puzzle.extra, record.block(RecordBlock::User),
                                     record.block(RecordBlock::History))) {
        failLoading();
        return;
    }
    _loaded = true;
    _sudokuLayer->checkError();
    showNumberCount();
    showTime();

    std::vector hints = unpackValues<std::int32_t>(record.block(RecordBlock::Hints));
    hints.resize(HintValueCount);
    // The stock keeps what a new game starts with, full and with no time towards the next hint, for a count it does
    // not take.
    if (!_hints.setHintCount(hints[HintsLeft]))
        refuseCount(_sudokuType, "hints left", hints[HintsLeft], _hints.getHintCount());
    if (!_hints.setTimeCount(hints[RefillSeconds]))
        refuseCount(_sudokuType, "seconds towards a hint", hints[RefillSeconds], _hints.getTimeCount());

    onItemClick(nullptr);
    // A selection off the board leaves the game whole; it goes on with no cell selected.
    const Cell selected{record.selectedX, record.selectedY};
    if (ISudokuItem* item = _sudokuLayer->getSudokuItem(selected))
        _sudokuLayer->onItemClick(item);
    else if (selected != NoSelection)
        refuseSavedValue(_sudokuType, "selected cell",
                         "(" + std::to_string(selected.x) + ", " + std::to_string(selected.y) + ")", "none");
    notify(restored, this);
}

std::optional<GameRecord> ISudokuGame::getSudokuData(RecordTag tag) const {
    if (tag == RecordTag::None)
        return getPuzzleRecord();
    if (!_loaded)
        return std::nullopt;

    GameRecord record = tag == RecordTag::Save ? getSaveDataTemp() : _sudokuLayer->getResultData();
    record.type = _sudokuType;
    record.difficulty = _sudokuDifficulty;
    record.mode = _sudokuGameMode;
    record.level = _level;
    record.spentTime = _spentTime;
    record.hintsUsed = _useHint;
    record.writtenAt = secondsSince1970();
    return record;
}

GameRecord ISudokuGame::getSaveDataTemp() const {
    return _sudokuLayer->getSaveData(_useHint, _hints.getHintCount(), _hints.getTimeCount());
}

std::optional<GameRecord> ISudokuGame::getPuzzleRecord() const {
    GameRecord record;
    for (const auto& [name, data] : {std::pair{RecordBlock::Puzzle, &_puzzle.puzzle},
                                     {RecordBlock::Answer, &_puzzle.answer},
                                     {RecordBlock::Extra, &_puzzle.extra}})
        if (!data->empty())
            record.setBlock(name, *data);
    return record.blocks().empty() ? std::nullopt : std::optional(record);
}

} // namespace tilvaro
