/*
 * Runs the course of a game: a one-second timer counts the time, and either a finished board or an
 * expired challenge clock ends the game. Each ending raises the same flag, stops the clock,
 * notifies one callback at once and a second one after a pause. Both pauses share one timer name,
 * so that a restart calls off whichever is waiting with a single unschedule. The pictures of the
 * board that go with a result are taken here too.
 */
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/Controls/ISudokuKeyboard.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Callback.h"
#include "Toolkit/UIBase.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::string_view ClockTimer = "run_time";
constexpr std::string_view EndingTimer = "ending";
constexpr float CompletedPause = 1.5F;
constexpr float GameOverPause = 2;
constexpr float TimeUpTipHeight = 0.55F;

} // namespace

void ISudokuGame::resumeGame() {
    // An ended game stays stopped; resuming would set the clock running again while the closing
    // stage is still waiting.
    if (_ended)
        return;
    enableTiming(true);
    enableInput(true);
}

void ISudokuGame::pauseGame() {
    enableTiming(false);
    enableInput(false);
}

void ISudokuGame::enableTiming(bool enable) {
    if (enable)
        schedule(ClockTimer, 1, [this](float) { run_time(); });
    else
        unschedule(ClockTimer);
}

void ISudokuGame::enableInput(bool enable) {
    // The three parts below are used without a null check, so nothing is switched before the board
    // layer has been created.
    if (!_bSudokuLayerCreated)
        return;
    _keyboard->enableKeyboard(enable);
    _sudokuLayer->enableTouch(enable);
    _toolbar->enableTouch(enable);
}

void ISudokuGame::restartGame() {
    if (!_loaded)
        return;
    _ended = false;
    // An ending still in its pause would otherwise report the old game's result over the restarted
    // board.
    unschedule(EndingTimer);
    enableTouch(true, true);

    _sudokuLayer->restartSudoku();
    _spentTime = 0;
    // A challenge counts down from its limit and the other modes count up from 0, while _spentTime
    // starts at 0 in both.
    _timeCount = _sudokuGameMode == SudokuGameMode::Challenge ? _challengeTime : 0;
    showTime();
    _hints.setHintCount(HintBudget::MaxHints);
    showNumberCount();
}

void ISudokuGame::confirmRestart() {
    const StringMgr& texts = *StringMgr::getInstance();
    // The state when the question is asked is kept for comparison. Asked during play it is false,
    // and if time runs out before the reply, _ended is true and nothing restarts. Asked after the
    // end, both are true and the restart goes ahead.
    const auto restart = [this, endedBefore = _ended](Node*) {
        // A game that ends under the question is on its way to its result.
        if (_ended == endedBefore)
            restartGame();
    };
    UIBase::showDialog(texts.getTextOfRestart(), texts.getTextOfRestartConfirmTitle(), guard(restart));
}

void ISudokuGame::setSudokuChallengeTime(int seconds) {
    _challengeTime = seconds;
    // In the other modes _timeCount is the time counted up so far, which a new limit must not
    // overwrite.
    if (_sudokuGameMode == SudokuGameMode::Challenge)
        _timeCount = seconds;
}

void ISudokuGame::run_time() {
    // The cap is also the largest number of seconds that restoring a save accepts.
    _spentTime = std::min(_spentTime + 1, MaxCount);
    if (_sudokuGameMode != SudokuGameMode::Challenge) {
        _timeCount = std::min(_timeCount + 1, MaxCount);
    } else if (_timeCount > 0) {
        // From a limit of 3 the ticks show 2, 1 and 0; the fourth finds 0 and ends the game, so 0
        // stays in view for a full second.
        --_timeCount;
    } else {
        onTimeUp();
        return;
    }
    showTime();
}

void ISudokuGame::showTime() {
    if (_gameInfoLayer)
        _gameInfoLayer->setTime(static_cast<int>(_timeCount));
}

void ISudokuGame::setCompletedCallback(NodeCallback completedBeforeAnimation, NodeCallback completed,
                                       NodeCallback gameOverBeforeAnimation, NodeCallback gameOver) {
    _completedBeforeAnimationCallback = std::move(completedBeforeAnimation);
    _completedCallback = std::move(completed);
    _gameOverBeforeAnimationCallback = std::move(gameOverBeforeAnimation);
    _gameOverCallback = std::move(gameOver);
}

void ISudokuGame::onTimeUp() {
    // Raised before the callbacks run, so that a completion reported during the pause is dropped
    // and resumeGame does nothing.
    _ended = true;
    onGameOverBeforeAnimation();
    UIBase::showTips(StringMgr::getInstance()->getTextOfTipTimeisup(), this, TimeUpTipHeight);
    scheduleOnce(EndingTimer, GameOverPause, [this] { onGameOver(); });
}

void ISudokuGame::onGameOverBeforeAnimation() {
    pauseGame();
    notify(_gameOverBeforeAnimationCallback, this);
}

void ISudokuGame::onGameOver() {
    enableTouch(false, false);
    notify(_gameOverCallback, this);
}

void ISudokuGame::onSudokuCompleted() {
    // A completion caused by a hint is only noted; onHint calls this method again once the hint is
    // counted.
    if (_givingHint) {
        _completedByHint = true;
        return;
    }
    // The first ending wins: a repeated report, or one that comes after time has run out, finds
    // the flag already true.
    if (std::exchange(_ended, true))
        return;
    onSudokuCompletedBeforeAnimation();
    showTips(StringMgr::getInstance()->getTextOfGameCompleted());
    scheduleOnce(EndingTimer, CompletedPause, [this] { onSudokuCompletedAfterAnimation(); });
}

void ISudokuGame::onSudokuCompletedBeforeAnimation() {
    // The pictures of the result are taken of the board as it is then.
    _sudokuLayer->clearSelection();
    enableTiming(false);
    notify(_completedBeforeAnimationCallback, this);
}

void ISudokuGame::onSudokuCompletedAfterAnimation() {
    // Both pictures are stored before the callback, which can then rely on them.
    _sudokuImageWithAnswer = capture(*_sudokuLayer);
    captureSudokuImageWithoutAnswer();
    notify(_completedCallback, this);
}

void ISudokuGame::captureSudokuImageWithoutAnswer() {
    // The input is hidden just for the capture and must be shown again afterwards, as this is the
    // board on the screen.
    _sudokuLayer->showInput(false);
    _sudokuImageWithoutAnswer = capture(*_sudokuLayer);
    _sudokuLayer->showInput(true);
}

Sprite* ISudokuGame::getSudokuSnapshot() const {
    return _sudokuLayer ? make<Sprite>(make<Texture>(capture(*_sudokuLayer))) : nullptr;
}

bool ISudokuGame::captureSudokuLayerToFile(const std::filesystem::path& path) const {
    if (!_sudokuLayer)
        return false;
    Image picture = capture(*_sudokuLayer);
    // Lays each pixel over white by its alpha and makes it opaque: alpha 0 gives white, 255 keeps
    // the colour, and 51 keeps a fifth of it.
    for (Color& pixel : picture.pixels())
        pixel = mix(colors::White, pixel.withAlpha(255), static_cast<float>(pixel.a) / 255);
    return picture.save(path);
}

} // namespace tilvaro
