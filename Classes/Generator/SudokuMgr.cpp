/*
 * Moves puzzle work between the main thread and the worker: a task computes into shared data, and
 * its completion hands the result over. Start-up queues the helper's data, the pack and the
 * samples, and the last two raise a ready flag when they complete. A request gets a claim that
 * goes to the returned ticket, while the manager keeps a weak reference for cancelling it. Until
 * the pack's flag is up, the pack and the level store must not be touched from here.
 */
#include "Generator/SudokuMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Grid/SudokuHelper.h"
#include "Core/Settings/ConfigData.h"
#include "Engine/Base/Tasks.h"
#include "Generator/CollectionProgress.h"
#include "Generator/Entries/Dispatch.h"
#include "Generator/Entries/Samples.h"
#include "Generator/Entries/StoredPuzzles.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"

#include <algorithm>
#include <utility>

namespace tilvaro {

namespace {

/// Runs on the worker. Quitting stops the request just as its requester would.
PuzzleData serve(const PuzzleRequest& request, const StoredPuzzles& stored, std::stop_source stop) {
    // Registered before the test below on purpose: if quitting has already begun, the callback
    // runs at once and the test sees it.
    const std::stop_callback onQuit(engine::tasks::stopToken(), [&stop] { stop.request_stop(); });
    if (stop.stop_requested())
        return {};
    SudokuHelper::refreshRandomData();
    return generatePuzzle(request, stored, stop.get_token());
}

} // namespace

// The collections are made here, on the main thread, before any task can ask for them.
SudokuMgr::SudokuMgr() : _stored(std::make_shared<StoredPuzzles>(*SudokuCollectionDataMgr::getInstance())) {
    initMgr();
}

SudokuMgr::~SudokuMgr() {
    cancelCurrentRequest();
}

/// The worker takes its tasks in order, so each of these finds the one before it done, and so does every request.
void SudokuMgr::initMgr() {
    SudokuHelper::initHelper({});
    initSudoku17LevelData();
    initTutorialSudokuData();
}

void SudokuMgr::initSudoku17LevelData() {
    // The worker's part holds `_stored` instead of `this`, so it does not depend on the manager's
    // life. Members are touched only in the guarded completion.
    engine::tasks::run([stored = _stored] { stored->loadSudoku17Pack(); }, _lifetime.guard([this] {
        // Must come before the flag, since `saveDataToDisk` relies on the flag to know that the
        // level store exists.
        restoreSudoku17CurLevel();
        _bSudoku17DataReady = true;
    }));
}

void SudokuMgr::restoreSudoku17CurLevel() {
    _sudoku17LevelConfig =
        std::make_unique<ConfigData>(ConfigStringMgr::getKeyNameOfSudoku17CurrentLevel(),
                                     collections::storedLevelRange(_stored->sudoku17Pack().levelCount()));
    // A level raised before the pack was loaded survives: with 5 reached and 3 stored the result
    // is 5. The 1 is the floor when nothing higher is known.
    _sudoku17CurLevel = std::max({_sudoku17CurLevel, _sudoku17LevelConfig->getInt(), 1});
}

void SudokuMgr::initTutorialSudokuData() {
    // Shared by both parts of the task: the worker fills it, and the completion then moves the
    // content into the member.
    const auto samples = std::make_shared<Samples>();
    engine::tasks::run([samples, stored = _stored] { *samples = generateSamples(*stored, engine::tasks::stopToken()); },
                       _lifetime.guard([this, samples] {
                           _tutorialDataMap = std::move(*samples);
                           _bTutorialDataReady = true;
                       }));
}

bool SudokuMgr::isSudokuMgrReady() const {
    return SudokuHelper::_bPreGenerateDataReady && _bSudoku17DataReady && _bTutorialDataReady;
}

GenerationTicket SudokuMgr::generateSudoku(const PuzzleRequest& request, GenerationTicket::Callback callback) {
    // Must precede the assignment to `_currentRequest`, after which the older claim could no
    // longer be reached from here.
    cancelCurrentRequest();
    auto claim = std::make_shared<GenerationTicket::Claim>();
    claim->callback = std::move(callback);
    _currentRequest = claim;

    const auto data = std::make_shared<PuzzleData>();
    // The copied stop source shares its state with the claim's, so cancelling reaches the worker
    // without keeping the claim alive.
    engine::tasks::run([data, request, stored = _stored, stop = claim->stop] { *data = serve(request, *stored, stop); },
                       [data, claim = _currentRequest] {
                           // If the claim is gone by now, the result is dropped.
                           if (const auto current = claim.lock())
                               current->deliver(*data);
                       });
    return GenerationTicket(std::move(claim));
}

void SudokuMgr::cancelCurrentRequest() {
    if (const auto current = _currentRequest.lock())
        current->cancel();
}

PuzzleData SudokuMgr::getTutorialSudokuData(SudokuType type) const {
    const auto found = _tutorialDataMap.find(type);
    return found != _tutorialDataMap.end() ? found->second : PuzzleData{};
}

int SudokuMgr::getSudoku17LevelCount() const {
    // The flag also keeps callers away from the pack while the worker may still be loading it.
    return _bSudoku17DataReady ? _stored->sudoku17Pack().levelCount() : 0;
}

std::optional<Grid> SudokuMgr::getSudoku17Level(int level) const {
    return _bSudoku17DataReady ? _stored->sudoku17Pack().level(level) : std::nullopt;
}

std::vector<Grid> SudokuMgr::getSudoku17Levels() const {
    std::vector<Grid> levels;
    // Levels count from 1. One without a puzzle is skipped, so positions in the result match level
    // numbers only if none is missing.
    for (int level = 1; level <= getSudoku17LevelCount(); ++level)
        if (const std::optional<Grid> puzzle = getSudoku17Level(level))
            levels.push_back(*puzzle);
    return levels;
}

bool SudokuMgr::setSudoku17CurLevel(int level) {
    // Changes memory only; `saveDataToDisk` makes it last. At level 5, a call with 5 returns false
    // and one with 6 returns true.
    if (level <= _sudoku17CurLevel)
        return false;
    _sudoku17CurLevel = level;
    return true;
}

void SudokuMgr::saveDataToDisk() {
    // Without this, an early call would dereference a level store that is not there yet.
    if (!isSudokuMgrReady())
        return;
    _sudoku17LevelConfig->setInt(_sudoku17CurLevel);
    _sudoku17LevelConfig->saveData();
}

} // namespace tilvaro
