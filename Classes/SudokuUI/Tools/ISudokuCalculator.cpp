/*
 * Runs the calculator screen: keys change the board, a worker solves a copy of it, and the answer
 * comes back onto the board as givens. Each search holds its own copy of `_search`, and a change
 * to the board goes through `stopSearch`, which stops that source and puts a fresh one in its
 * place. `_playable` is filled only after a unique answer, and while it is filled the calculate
 * key plays the puzzle instead of solving it.
 */
#include "SudokuUI/Tools/ISudokuCalculator.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Base/Tasks.h"
#include "Generator/Search/Cells.h"
#include "Generator/SudokuMgr.h"
#include "SudokuUI/Controls/ICalculatorKeyboard.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::string_view StillSearchingTimer = "still searching";
constexpr float StillSearchingInterval = 1.5F;

/// Runs on the worker. Quitting stops the search too.
std::optional<TypedAnswer> solve(SudokuType type, ByteView puzzle, std::stop_source stop) {
    // Copies of a stop source share one state, so this request reaches the token that the search
    // watches. If quitting has already begun, the callback runs at once, before the search starts.
    const std::stop_callback onQuit(tasks::stopToken(), [&stop] { stop.request_stop(); });
    return SudokuMgr::getSudokuAnswer(type, puzzle, stop.get_token());
}

} // namespace

bool ISudokuCalculator::buildControls() {
    _keyboard = ICalculatorKeyboard::createKeyboard(look(), _sudokuType);
    if (!_keyboard)
        return false;
    addPart(*_keyboard, KeyboardZOrder);
    _keyboard->setCallbackInterface([this](IKeyItem* key, int code) { onKeyboardClick(key, code); },
                                    [this](Node*) { onCalc(); }, [this](Node*) { onUndo(); },
                                    [this](Node*) { onClear(); });
    return true;
}

void ISudokuCalculator::onCreateSudokuLayerCompleted() {
    // Replaces the puzzle's name, which `buildGameInfo` put in the mode's place.
    _gameInfoLayer->setGameMode(StringMgr::getInstance()->getGameModeName(SudokuGameMode::Calculator));
    if (!stackParts({_keyboard}))
        _keyboard->setSmaillIcon();
    showNumberCount();
}

void ISudokuCalculator::showNumberCount() {
    if (_bShowNumberCount)
        for (const int digit : DigitSet::all())
            _keyboard->setKeyNumCount(digit, countMissing(digit));
}

bool ISudokuCalculator::onKeyboardClick(IKeyItem* key, int code) {
    if (ISudokuItem* item = _sudokuLayer->getCurSudokuItem()) {
        // The board is about to differ from what is being solved, so the search and any offer to
        // play end first.
        stopSearch();
        // Computed digits are givens, which the board refuses to change, so the cell becomes the
        // player's before the key is passed on.
        item->setSudokuItemType(SudokuItemType::Player);
    }
    const InputResult result = _sudokuLayer->inputKey(code);
    showNumberCount();
    return answerKey(key, code, result);
}

void ISudokuCalculator::onUndo() {
    // A refused undo changes nothing, so it leaves a running search and an offer to play as they
    // are.
    if (!_sudokuLayer->undo()) {
        refuse(StringMgr::getInstance()->getTextOfTipNoRecord());
        return;
    }
    stopSearch();
    playClickSound();
    showNumberCount();
}

void ISudokuCalculator::onCalc() {
    if (_playable) {
        playClickSound();
        // A copy, not a reference: the callback may lead to `stopSearch`, which empties
        // `_playable` while the views passed on are still in use.
        const auto [puzzle, answer] = *_playable;
        notify(_playCallback, _sudokuType, puzzle, answer);
        return;
    }
    stopSearch();
    const Bytes puzzle = _sudokuLayer->getCalcData();
    // Owned by both lambdas, so the result outlives this call and whichever of the two is dropped
    // first.
    const auto found = std::make_shared<std::optional<TypedAnswer>>();
    tasks::run([found, type = _sudokuType, puzzle, search = _search] { *found = solve(type, puzzle, search); },
               guard([this, found, puzzle, search = _search] {
                   // Tested before the timer is touched: `stopSearch` has already removed this
                   // search's timer, and one running now would belong to a newer search.
                   if (search.stop_requested())
                       return;
                   unschedule(StillSearchingTimer);
                   if (*found)
                       showAnswer(puzzle, **found);
               }));
    schedule(StillSearchingTimer, StillSearchingInterval,
             [this](float) { showTips(StringMgr::getInstance()->getTextOfLoading()); });
}

void ISudokuCalculator::stopSearch() {
    // A stop source cannot be reset once stopped, so the next search needs a new one. The old
    // search keeps its own copy and sees the request.
    std::exchange(_search, {}).request_stop();
    unschedule(StillSearchingTimer);
    // The keypad is told only if there was an offer, so leaving the screen before the keypad is
    // built does not reach the null pointer.
    if (std::exchange(_playable, std::nullopt))
        _keyboard->offerToPlay(false);
}

void ISudokuCalculator::showAnswer(ByteView puzzle, const TypedAnswer& found) {
    const StringMgr& texts = *StringMgr::getInstance();
    if (found.count < 1) {
        showTips(texts.getTextOfTipNoAnswer());
        return;
    }
    // Also done when there are several answers; the tip then says that the one shown is not the
    // only one.
    _sudokuLayer->setCalcData(found.answer);
    refreshBoard();
    const bool unique = found.count == 1;
    showTips(unique ? texts.getTextOfTipCalculateCompleted() : texts.getTextOfTipMoreThanOneAnswer());
    // The keypad is asked last and may decline, so `_playable` is filled only when the offer is
    // really made. The puzzle kept is the one read before the search, as the board now holds the
    // answer too.
    if (unique && _playCallback && _keyboard->offerToPlay(true))
        _playable.emplace(Bytes(puzzle.begin(), puzzle.end()), found.answer);
    if (PlatformSupport::isDebug() && unique && _sudokuType == SudokuType::Standard)
        LayerMgr::getInstance()->startSudokuByInput(toGrid(unpackValues<std::int32_t>(puzzle)),
                                                    toGrid(unpackValues<std::int32_t>(found.answer)));
}

// Clears in two stages. On a solved standard board with 30 typed digits, the first press removes
// the 51 computed ones and keeps the undo record; the second empties the board and the record.
void ISudokuCalculator::onClear() {
    stopSearch();
    bool removedComputed = false;
    for (ISudokuItem* item : _sudokuLayer->getAllSudokuItem()) {
        if (item->getSudokuItemType() == SudokuItemType::Given && item->getNumber() != 0) {
            item->setCellState({});
            removedComputed = true;
        }
    }
    if (!removedComputed) {
        _sudokuLayer->resetAllSudokuItem();
        _sudokuLayer->clearAllSudokuRecord();
    }
    refreshBoard();
}

/// Error marks and highlights may stem from digits that have just gone.
void ISudokuCalculator::refreshBoard() {
    _sudokuLayer->checkError();
    // Selecting the same cell again works out the highlights from the digits that are there now.
    _sudokuLayer->selectItem(_sudokuLayer->getSelectedCell());
    showNumberCount();
}

} // namespace tilvaro
