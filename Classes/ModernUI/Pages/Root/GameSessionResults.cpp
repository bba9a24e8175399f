/*
 * Takes a game from its completion to what the player does next. `onSudokuCompleted` opens the
 * training dialog or the result window over the page and fills the latter from the page, which
 * stays alive beneath it. Each button comes back through `windowCallback` to a handler that
 * leaves, starts another game or restarts this one, and then gets rid of the window.
 * `recordResult` is separate from the windows and stores the outcome for the two modes that keep
 * one.
 */
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/AdSupport.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Generator/CollectionProgress.h"
#include "ModernUI/Pages/PageDirectory.h"
#include "ModernUI/Pages/Root/GameSession.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "Toolkit/Banner.h"
#include "Toolkit/LayerMgr.h"
#include "XUI/Interface/IXResultLayer.h"

namespace tilvaro {

using namespace engine;

void GameSession::onSudokuCompleted() {
    showBanner(false);
    AdSupport::getInstance()->showFullScreenAd();
    if (_game.mode == SudokuGameMode::Training) {
        onSudokuCompletedFromTrainLayer();
        return;
    }

    const StringMgr& texts = *StringMgr::getInstance();
    IXResultLayer* window = IXResultLayer::createLayer(ThemeMgr::getInstance()->getSudokuPadTheme());
    _root.addChild(window);
    // The window's heading lies right over the top bar's title, which would show through it.
    LayerMgr::getInstance()->setTopTitle(_page, {});
    window->setSudokuImageWithAnswer(_page->getSudokuGame()->getSudokuImageWithAnswer());
    window->setSudokuImageWithoutAnswer(_page->getSudokuGame()->getSudokuImageWithoutAnswer());
    window->setGameName(texts.getSudokuName(_game.type));
    window->setCallbackInterface(windowCallback(&GameSession::onResultBack),
                                 windowCallback(&GameSession::onResultNewGame),
                                 windowCallback(&GameSession::onResultRestart));
    // A generated puzzle has no successor to offer; the other modes that get here do.
    window->enableNewGameButton(_game.mode != SudokuGameMode::Generated);

    window->setTime(_page->getSpentTime());
    // Only these two modes have a difficulty or a level to show, so for the rest neither is set.
    if (_game.mode == SudokuGameMode::Practise)
        window->setGameDifficulty(texts.getDifficultyName(_game.difficulty));
    else if (_game.mode == SudokuGameMode::Collection)
        window->setLevel(_page->getLevel());
    window->setUseHint(_page->getUseHint());
}

// In training the page's level holds the number of the technique, hence the cast. This dialog
// offers no restart.
void GameSession::onSudokuCompletedFromTrainLayer() {
    const auto technique = static_cast<SudokuSkillType>(_page->getLevel());
    _root.addChild(pages::createTrainingCompleted(HintString::getInstance()->getSudokuSkillName(technique),
                                                  windowCallback(&GameSession::onResultBack),
                                                  windowCallback(&GameSession::onResultNewGame)));
}

// Practice games go to the record database and collection games to the collection's progress; the
// other modes store nothing.
void GameSession::recordResult() const {
    if (_game.mode == SudokuGameMode::Practise) {
        // The page may have no result to give, and then nothing is saved.
        if (const std::optional<GameRecord> result = _page->getSudokuData(RecordTag::Result))
            SudokuRecordDB::getInstance()->saveSudokuRecordData(_game.type, _game.difficulty, result->serialize());
    } else if (_game.mode == SudokuGameMode::Collection) {
        collections::recordSolved(_game.type, _page->getLevel(), _page->getSpentTime());
    }
}

// Adapts a member function to the callback type that windows take. The parent check drops a call
// from a window that a handler has already removed. The session itself is captured by pointer, so
// it has to outlive the windows.
NodeCallback GameSession::windowCallback(void (GameSession::*handler)(Node&)) {
    return [this, handler](Node* window) {
        // A window that is sliding out can still be tapped, but its game has gone.
        if (_page && window->getParent())
            (this->*handler)(*window);
    };
}

void GameSession::onResultBack(Node& window) {
    // The game is left first, so the window slides off to the right over what lies beneath, and
    // removes itself at the end.
    leave();
    window.runAction(act::sequence({act::moveTo(SlideTime, {_root.getContentSize().width, 0}), act::removeSelf()}));
}

void GameSession::onResultNewGame(Node& window) {
    // A collection moves on to its next level, which the page must know before `newGame` runs. In
    // the other modes the level stays, so training repeats the same technique.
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
    // Puts back the title that `onSudokuCompleted` blanked while the window was open.
    LayerMgr::getInstance()->setTopTitle(_page, _page->getTitle());
    onPlayBegan();
    window.removeFromParent();
}

} // namespace tilvaro
