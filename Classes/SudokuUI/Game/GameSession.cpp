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
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Toolkit/Banner.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

GameKind kindOf(const GameRecord& record) {
    return {record.type, record.difficulty, record.level, record.mode};
}

void setGameRunning(bool running) {
    PlatformSupport::getInstance()->setGameRunning(running);
}

} // namespace

bool GameSession::isGamePage(const ILayer* page) const {
    return page == _page;
}

NodeCallback GameSession::whileCurrent(std::function<void()> callback) {
    return [this, page = _page, callback = std::move(callback)](Node*) {
        if (page == _page)
            callback();
    };
}

bool GameSession::createGameLayer(const GameKind& game) {
    _game = game;
    _resumedRecord.clear();
    PageKit* kit = kits::pages();
    _page = kit ? kit->createGamePage(LayerMgr::getInstance()->getPageSize(), game) : nullptr;
    if (!_page)
        return false;
    _page->setExitCallback(whileCurrent([this] { onLeft(); }));
    _page->setCallbackInterface(whileCurrent([this] { onSolved(); }), whileCurrent([this] { onSudokuCompleted(); }),
                                whileCurrent([] { setGameRunning(false); }), {});
    _page->loadGameLaszy({}, whileCurrent([this] { leave(); }));
    return true;
}

void GameSession::startSudoku(const GameKind& game) {
    if (!createGameLayer(game))
        return;
    _page->loadLevel(game.level, whileCurrent([this] { onPlayBegan(); }));
    LayerMgr::getInstance()->addLayerAndShow(_page);
}

void GameSession::startSudokuByInput(const Grid& puzzle, const Grid& answer) {
    startGiven({.difficulty = SudokuDifficulty::Unrated, .mode = SudokuGameMode::TypedIn}, puzzle, answer);
}

void GameSession::startSudokuByGenerator(const Grid& puzzle, const Grid& answer) {
    startGiven({.difficulty = SudokuDifficulty::Generated, .mode = SudokuGameMode::Generated}, puzzle, answer);
}

void GameSession::startGiven(const GameKind& game, const Grid& puzzle, const Grid& answer) {
    if (!createGameLayer(game))
        return;
    _page->loadLevelByInput(puzzle, answer, whileCurrent([this] { onPlayBegan(); }));
    LayerMgr::getInstance()->addLayerAndShow(_page);
}

void GameSession::restoreSudoku(const GameRecord& record) {
    if (kindOf(record).hasSlot())
        resume(record, true);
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
        if (*record && kindOf(**record).isContinuedAtLaunch())
            resume(**record, false);
        else
            // Nothing can be continued, so the next launch need not look again.
            setGameRunning(false);
    };
    tasks::run(read, _root.guard(open));
}

void GameSession::resume(const GameRecord& record, bool playStartSound) {
    const auto restored = [this, playStartSound] {
        _resumedRecord.clear();
        setGameRunning(true);
        PerformanceMgr::getInstance()->enableEnergySaveMode(true);
        if (playStartSound)
            SoundMgr::getInstance()->playStart();
    };
    if (!createGameLayer(kindOf(record)) || !_page->restoreGame(record, whileCurrent(restored))) {
        forgetGamePage();
        setGameRunning(false);
        return;
    }
    _resumedRecord = record.serialize();
    LayerMgr::getInstance()->addLayerAndShow(_page);
    showBanner(true);
}

bool GameSession::saveGame() const {
    if (!_page || !_page->isReady() || !_game.isContinuedAtLaunch() || !PlatformSupport::getInstance()->isGameRunning())
        return false;
    const std::optional<GameRecord> record = _page->getSudokuData(RecordTag::Save);
    return record &&
           DataBaseSupport::getInstance()->saveData(ConfigStringMgr::getKeyNameOfRunningGameData(), record->toStored());
}

void GameSession::onPlayBegan() const {
    if (_game.isContinuedAtLaunch())
        setGameRunning(true);
    showBanner(true);
}

void GameSession::onSolved() const {
    // Not only with the result window: the program may end in the pause before it.
    recordResult();
    storeInSlot(RecordTag::Result);
    SoundMgr::getInstance()->playCompleted();
    setGameRunning(false);
    // The result, the slot and the end of the running game go into the file together.
    saveAllData();
}

void GameSession::onLeft() {
    if (!_page->isCompleted())
        storeInSlot(RecordTag::Save);
    else if (_game.hasSlot())
        SudokuRunningDataMgr::getInstance()->setSudokuRunningData(_game.type, {});
    leave();
}

void GameSession::leave() {
    setGameRunning(false);
    showBanner(false);
    // A load can fail while a tutorial lies over the game page, which the root makes us forget as it pops it.
    LayerMgr& layers = *LayerMgr::getInstance();
    for (const ILayer* popped = nullptr; _page && layers.getCurLayer() != popped;) {
        popped = layers.getCurLayer();
        layers.exitCurLayer();
    }
}

void GameSession::storeInSlot(RecordTag tag) const {
    if (!_game.hasSlot())
        return;
    // A game that is continued at launch is not in its slot yet, and would be lost if it were left before it shows.
    const std::optional<GameRecord> record = _page->isReady() ? _page->getSudokuData(tag) : std::nullopt;
    if (const Bytes bytes = record ? record->serialize() : _resumedRecord; !bytes.empty())
        SudokuRunningDataMgr::getInstance()->setSudokuRunningData(_game.type, bytes);
}

} // namespace tilvaro
