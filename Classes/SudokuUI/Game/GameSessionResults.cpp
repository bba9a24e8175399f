/*
 * Runs the end of a solved game: it records the result as the mode asks, has the host show a
 * result window or the training prompt, and carries out the button pressed there. The mode in
 * `_game` picks the path, while the time, the hints and the level come from the page. Buttons are
 * wrapped by `resultAction`, so they do nothing once the session no longer knows the page. They
 * then leave the game, load another or restart the same puzzle.
 */
#include "Core/Platform/AdSupport.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Generator/CollectionProgress.h"
#include "SudokuUI/Game/GameResult.h"
#include "SudokuUI/Game/GameSession.h"
#include "SudokuUI/Game/IGamePage.h"
#include "SudokuUI/Game/ISudokuGame.h"

namespace tilvaro {

using namespace engine;

void GameSession::onSudokuCompleted(IGamePage& page) {
    _host.showBanner(false);
    AdSupport::getInstance()->showFullScreenAd();
    if (_game.mode == SudokuGameMode::Challenge) {
        _host.onChallengeOver(true);
        return;
    }
    if (_game.mode == SudokuGameMode::Training) {
        const auto technique = static_cast<SudokuSkillType>(page.getLevel());
        const NodeCallback back = resultAction(page, &GameSession::onResultBack);
        const NodeCallback next = resultAction(page, &GameSession::onResultNewGame);
        // The host takes callbacks without arguments, so null is passed for the node; the page was
        // already given to `resultAction`.
        _host.openTrainingCompleted(
            HintString::getInstance()->getSudokuSkillName(technique), [back] { back(nullptr); },
            [next] { next(nullptr); });
        return;
    }

    const StringMgr& texts = *StringMgr::getInstance();
    // The page may have no game, in which case the result carries empty pictures.
    const ISudokuGame* game = page.getSudokuGame();
    GameResult result{.type = _game.type,
                      .mode = _game.mode,
                      .withAnswer = game ? game->getSudokuImageWithAnswer() : Image(),
                      .withoutAnswer = game ? game->getSudokuImageWithoutAnswer() : Image(),
                      .gameName = texts.getSudokuName(_game.type),
                      .offersNewGame = _game.mode != SudokuGameMode::Generated,
                      .seconds = page.getSpentTime(),
                      .hintsUsed = page.getUseHint(),
                      .back = resultAction(page, &GameSession::onResultBack),
                      .newGame = resultAction(page, &GameSession::onResultNewGame),
                      .restart = resultAction(page, &GameSession::onResultRestart)};
    // Modes other than these two leave both the difficulty and the level of the result at their
    // defaults.
    if (_game.mode == SudokuGameMode::Practise)
        result.difficulty = texts.getDifficultyName(_game.difficulty);
    else if (_game.mode == SudokuGameMode::Collection)
        result.level = page.getLevel();
    // A window's heading may lie right over the page's title, which would show through it.
    page.showTitle(false);
    _host.openResult(result);
}

void GameSession::recordResult(IGamePage& page) const {
    switch (_game.mode) {
    case SudokuGameMode::Practise:
        // Nothing is saved when the page has no data to give, and the host is then not told of a
        // recorded game either.
        if (const std::optional<GameRecord> result = page.getSudokuData(RecordTag::Result)) {
            SudokuRecordDB::getInstance()->saveSudokuRecordData(_game.type, _game.difficulty, result->serialize());
            _host.onGameRecorded(_game);
        }
        break;
    case SudokuGameMode::Collection: collections::recordSolved(_game.type, page.getLevel(), page.getSpentTime()); break;
    case SudokuGameMode::Challenge: _host.recordChallenge(true, page.getSpentTime()); break;
    // Training and generated games leave no record here.
    default: break;
    }
}

NodeCallback GameSession::resultAction(IGamePage& page, void (GameSession::*action)(IGamePage&)) {
    return whileKnown(&page, [this, action](IGamePage& shown) { (this->*action)(shown); });
}

void GameSession::onResultBack(IGamePage& page) {
    leave(page);
}

void GameSession::onResultNewGame(IGamePage& page) {
    GameKind next = _game;
    next.level = page.getLevel();
    // Only a collection moves on to another level. Other modes keep theirs, so training offers the
    // same technique again.
    if (next.mode == SudokuGameMode::Collection)
        next.level = collections::levelAfter(next.type, next.level);
    if (_rules.newGameOnNewPage) {
        start(next, true);
        return;
    }
    // The level must be set before `newGame`, which loads the one last set; `_game` is kept in
    // step with it.
    _game.level = next.level;
    page.setLevel(next.level);
    page.newGame(whileKnown(&page, [this](IGamePage& loaded) { onPlayable(loaded); }));
}

void GameSession::onResultRestart(IGamePage& page) {
    page.restartCurrentLevel();
    // Undoes what `onSudokuCompleted` did, which hid both the title and the banner.
    page.showTitle(true);
    PlatformSupport::getInstance()->setGameRunning(_rules.continues(_game));
    _host.showBanner(true);
}

} // namespace tilvaro
