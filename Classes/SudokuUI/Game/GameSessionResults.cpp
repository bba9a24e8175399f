#include "Core/Platform/AdSupport.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Generator/CollectionProgress.h"
#include "SudokuUI/Game/GameResult.h"
#include "SudokuUI/Game/GameSession.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Toolkit/Banner.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

void GameSession::onSudokuCompleted() {
    showBanner(false);
    AdSupport::getInstance()->showFullScreenAd();
    if (_game.mode == SudokuGameMode::Training) {
        onSudokuCompletedFromTrainLayer();
        return;
    }

    PageKit* kit = kits::pages();
    if (!kit)
        return;
    const StringMgr& texts = *StringMgr::getInstance();
    GameResult result{.withAnswer = _page->getSudokuGame()->getSudokuImageWithAnswer(),
                      .withoutAnswer = _page->getSudokuGame()->getSudokuImageWithoutAnswer(),
                      .gameName = texts.getSudokuName(_game.type),
                      .offersNewGame = _game.mode != SudokuGameMode::Generated,
                      .seconds = _page->getSpentTime(),
                      .hintsUsed = _page->getUseHint(),
                      .back = windowCallback(&GameSession::onResultBack),
                      .newGame = windowCallback(&GameSession::onResultNewGame),
                      .restart = windowCallback(&GameSession::onResultRestart)};
    if (_game.mode == SudokuGameMode::Practise)
        result.difficulty = texts.getDifficultyName(_game.difficulty);
    else if (_game.mode == SudokuGameMode::Collection)
        result.level = _page->getLevel();
    // The window's heading lies right over the top bar's title, which would show through it.
    _page->showTitle(false);
    kit->openResult(_root, result);
}

void GameSession::onSudokuCompletedFromTrainLayer() {
    const auto technique = static_cast<SudokuSkillType>(_page->getLevel());
    if (PageKit* kit = kits::pages())
        _root.addChild(kit->createTrainingCompleted(HintString::getInstance()->getSudokuSkillName(technique),
                                                    windowCallback(&GameSession::onResultBack),
                                                    windowCallback(&GameSession::onResultNewGame)));
}

void GameSession::recordResult() const {
    if (_game.mode == SudokuGameMode::Practise) {
        if (const std::optional<GameRecord> result = _page->getSudokuData(RecordTag::Result))
            SudokuRecordDB::getInstance()->saveSudokuRecordData(_game.type, _game.difficulty, result->serialize());
    } else if (_game.mode == SudokuGameMode::Collection) {
        collections::recordSolved(_game.type, _page->getLevel(), _page->getSpentTime());
    }
}

NodeCallback GameSession::windowCallback(void (GameSession::*handler)(Node&)) {
    return [this, handler](Node* window) {
        // A window that is sliding out can still be tapped, but its game has gone.
        if (_page && window->getParent())
            (this->*handler)(*window);
    };
}

void GameSession::onResultBack(Node& window) {
    leave();
    window.runAction(act::sequence({act::moveTo(SlideTime, {_root.getContentSize().width, 0}), act::removeSelf()}));
}

void GameSession::onResultNewGame(Node& window) {
    if (_game.mode == SudokuGameMode::Collection) {
        _game.level = collections::levelAfter(_game.type, _game.level);
        _page->setLevel(_game.level);
    }
    _page->newGame(whileCurrent([this] { onPlayBegan(); }));
    window.removeFromParent();
}

void GameSession::onResultRestart(Node& window) {
    _page->restartCurrentLevel();
    _page->enableControl(true);
    _page->showTitle(true);
    onPlayBegan();
    window.removeFromParent();
}

} // namespace tilvaro
