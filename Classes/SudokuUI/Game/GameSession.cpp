#include "SudokuUI/Game/GameSession.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Feedback/SoundMgr.h"
#include "Core/Platform/PerformanceMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/SaveCoreData.h"
#include "Core/Storage/CompressSupport.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/SudokuRunningDataMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Tasks.h"
#include "Generator/CollectionProgress.h"
#include "SudokuUI/Game/IGamePage.h"

#include <ranges>

namespace tilvaro {

using namespace engine;

namespace {

GameKind kindOf(const GameRecord& record) {
    return {record.type, record.difficulty, record.level, record.mode};
}

/// The difficulties that a game of its mode is stored with.
bool isDifficultyOf(const GameKind& game) {
    using enum SudokuDifficulty;
    const SudokuDifficulty difficulty = game.difficulty;
    const bool rated = difficulty >= Easy && difficulty <= Expert;
    // A game by difficulty is filed in the history under its difficulty, so it takes one of the four.
    return rated || (game.mode != SudokuGameMode::Practise && (difficulty == Generated || difficulty == Unrated));
}

/// The levels that a game of its mode is stored with: of a collection, one of its levels; of the hardest puzzle and
/// of any other game, none.
bool isLevelOf(const GameKind& game) {
    if (game.mode != SudokuGameMode::Collection || game.type == SudokuType::Hardest)
        return game.level == 0;
    const int levels = collections::levelCount(game.type);
    // A collection that could not be read has any number of levels.
    return game.level >= 1 && (levels == 0 || game.level <= levels);
}

/// The saved game, with a difficulty or level that no game of its mode is stored with named and read as what a new
/// game starts with. They only say where a solve is filed and what follows it, and are no reason to lose the game.
GameRecord withSoundKind(GameRecord record) {
    const GameKind game = kindOf(record);
    if (!isDifficultyOf(game)) {
        record.difficulty = SudokuDifficulty::Easy;
        refuseSavedValue(record.type, "difficulty", std::to_string(static_cast<int>(game.difficulty)),
                         std::to_string(static_cast<int>(record.difficulty)));
    }
    if (!isLevelOf(game)) {
        const bool collection = game.mode == SudokuGameMode::Collection && game.type != SudokuType::Hardest;
        record.level = collection ? 1 : 0;
        refuseSavedValue(record.type, "level", std::to_string(game.level), std::to_string(record.level));
    }
    return record;
}

void setGameRunning(bool running) {
    PlatformSupport::getInstance()->setGameRunning(running);
}

Bytes toBlock(const Grid& grid) {
    return packValues<std::int32_t>(grid | std::views::join);
}

} // namespace

void GameSession::forgetGamePage(const IGamePage* page) {
    if (page && page == _page)
        _page = nullptr;
    if (page && page == _next)
        _next = nullptr;
}

NodeCallback GameSession::whileKnown(IGamePage* page, std::function<void(IGamePage&)> callback) {
    return [this, page, callback = std::move(callback)](Node*) {
        if (isKnown(page))
            callback(*page);
    };
}

IGamePage* GameSession::createGameLayer(const GameKind& game, bool replaces) {
    IGamePage* page = _host.createGamePage(game);
    if (!page)
        return nullptr;
    if (replaces && _page) {
        _next = page;
        _nextGame = game;
    } else {
        _page = page;
        _game = game;
        _resumedRecord.clear();
    }
    page->setExitCallback(whileKnown(page, [this](IGamePage& left) { onLeft(left); }));
    page->setCallbackInterface(whileKnown(page, [this](IGamePage& solved) { onSolved(solved); }),
                               whileKnown(page, [this](IGamePage& solved) { onSudokuCompleted(solved); }),
                               whileKnown(page, [this](IGamePage& ended) { onTimeUp(ended); }),
                               whileKnown(page, [this](IGamePage&) {
                                   if (_game.mode == SudokuGameMode::Challenge)
                                       _host.onChallengeOver(false);
                               }));
    page->loadGameLaszy({}, whileKnown(page, [this](IGamePage& cancelled) { leave(cancelled); }));
    return page;
}

void GameSession::startSudoku(const GameKind& game) {
    start(game, false);
}

void GameSession::start(const GameKind& game, bool replaces) {
    IGamePage* page = createGameLayer(game, replaces);
    if (!page)
        return;
    page->loadLevel(game.level, whileKnown(page, [this](IGamePage& loaded) { onPlayable(loaded); }));
    _host.showGamePage(*page);
}

void GameSession::startSudokuByInput(const GameKind& game, ByteView puzzle, ByteView answer) {
    startGiven(game, puzzle, answer);
}

void GameSession::startSudokuByInput(const Grid& puzzle, const Grid& answer) {
    startGiven({.difficulty = SudokuDifficulty::Unrated, .mode = SudokuGameMode::TypedIn}, toBlock(puzzle),
               toBlock(answer));
}

void GameSession::startSudokuByGenerator(const Grid& puzzle, const Grid& answer) {
    startGiven({.difficulty = SudokuDifficulty::Generated, .mode = SudokuGameMode::Generated}, toBlock(puzzle),
               toBlock(answer));
}

void GameSession::startGiven(const GameKind& game, ByteView puzzle, ByteView answer) {
    IGamePage* page = createGameLayer(game);
    if (!page)
        return;
    page->loadLevelByInput(puzzle, answer, whileKnown(page, [this](IGamePage& loaded) { onPlayable(loaded); }));
    _host.showGamePage(*page);
}

void GameSession::restoreSudoku(const GameRecord& record) {
    if (_rules.keepsSlots && kindOf(record).hasSlot())
        resume(withSoundKind(record), false);
}

void GameSession::restoreGame() {
    const auto record = std::make_shared<std::optional<GameRecord>>();
    const auto read = [record, database = DataBaseSupport::getInstance()] {
        const std::string key = ConfigStringMgr::getKeyNameOfRunningGameData();
        if (const std::optional<Bytes> stored = database->readData(key);
            stored && !(*record = GameRecord::fromStored(*stored)))
            logError("Refused the game in ", key, ": it is no whole record, or holds more than ",
                     CompressSupport::MaxRecordSize, " bytes");
    };
    const auto open = [this, record] {
        if (*record)
            **record = withSoundKind(**record);
        if (*record && !_rules.continues(kindOf(**record))) {
            logError("Refused the game in ", ConfigStringMgr::getKeyNameOfRunningGameData(),
                     ": it is no game that this look continues");
            record->reset();
        }
        if (*record) {
            resume(**record, true);
            return;
        }
        // Nothing can be continued, so the next launch need not look again.
        setGameRunning(false);
        _host.onNothingToContinue();
    };
    if (_rules.readsLastGameInBackground) {
        tasks::run(read, _root.guard(open));
    } else {
        read();
        open();
    }
}

void GameSession::resume(const GameRecord& record, bool atLaunch) {
    const auto restored = [this, atLaunch](IGamePage& page) {
        _resumedRecord.clear();
        PerformanceMgr::getInstance()->enableEnergySaveMode(true);
        if (!atLaunch)
            SoundMgr::getInstance()->playStart();
        onPlayable(page);
    };
    IGamePage* page = createGameLayer(kindOf(record));
    if (!page || !page->restoreGame(record, whileKnown(page, restored))) {
        if (page) {
            _host.leaveGamePage(*page);
            forgetGamePage(page);
        }
        setGameRunning(false);
        if (atLaunch) {
            logError("Refused the game in ", ConfigStringMgr::getKeyNameOfRunningGameData(),
                     ": the game cannot go on with it");
            _host.onNothingToContinue();
        }
        return;
    }
    _resumedRecord = record.serialize();
    if (atLaunch)
        _host.showContinuedGamePage(*page);
    else
        _host.showGamePage(*page);
}

bool GameSession::saveGame() const {
    if (!_page || !_page->isReady() || !_rules.continues(_game) || !PlatformSupport::getInstance()->isGameRunning())
        return false;
    const std::optional<GameRecord> record = _page->getSudokuData(RecordTag::Save);
    return record && DataBaseSupport::getInstance()->saveData(ConfigStringMgr::getKeyNameOfRunningGameData(),
                                                              _rules.compressesRunningGame ? record->toStored()
                                                                                           : record->serialize());
}

void GameSession::onPlayable(IGamePage& page) {
    if (&page == _next) {
        _page = std::exchange(_next, nullptr);
        _game = _nextGame;
        _resumedRecord.clear();
    }
    // Also when it is not kept: the flag would otherwise bring back a game stored before, which this one replaces.
    setGameRunning(_rules.continues(_game));
    _host.showBanner(true);
    _host.onGamePlayable(page);
}

void GameSession::stopPlaying() const {
    setGameRunning(false);
    _host.onGameStopped();
}

void GameSession::onSolved(IGamePage& page) {
    stopPlaying();
    SoundMgr::getInstance()->playCompleted();
    // Not only with the result: the program may end in the pause before it.
    recordResult(page);
    storeInSlot(page, RecordTag::Result);
    // The result, the slot and the end of the running game go into the file together.
    saveAllData();
}

void GameSession::onTimeUp(IGamePage& page) {
    stopPlaying();
    if (_game.mode == SudokuGameMode::Challenge) {
        _host.recordChallenge(false, page.getSpentTime());
        saveAllData();
    }
}

void GameSession::leaveGame() {
    if (_page)
        onLeft(*_page);
}

void GameSession::onLeft(IGamePage& page) {
    if (!page.isCompleted())
        storeInSlot(page, RecordTag::Save);
    else if (_rules.keepsSlots && _game.hasSlot())
        SudokuRunningDataMgr::getInstance()->setSudokuRunningData(_game.type, {});
    leave(page);
}

void GameSession::leave(IGamePage& page) {
    stopPlaying();
    _host.showBanner(false);
    _host.leaveGamePage(page);
    forgetGamePage(&page);
}

void GameSession::storeInSlot(IGamePage& page, RecordTag tag) const {
    if (!_rules.keepsSlots || !_game.hasSlot() || &page != _page)
        return;
    // A game that is continued at launch is not in its slot yet, and would be lost if it were left before it shows.
    const std::optional<GameRecord> record = page.isReady() ? page.getSudokuData(tag) : std::nullopt;
    if (const Bytes bytes = record ? record->serialize() : _resumedRecord; !bytes.empty())
        SudokuRunningDataMgr::getInstance()->setSudokuRunningData(_game.type, bytes);
}

} // namespace tilvaro
