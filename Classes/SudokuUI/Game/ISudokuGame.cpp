/*
 * Builds the screen of one game as a queue of steps: keypad, toolbar, info bar, board, a wait for
 * the board to finish, then the layout and the page's callback. A part that cannot be made ends
 * the queue through `failLoading`. Each part is made for the chosen look and variant, and the
 * callbacks of keypad, toolbar and board lead back to this controller, which passes events between
 * them. The layout helpers rely on all four parts being there.
 */
#include "SudokuUI/Game/ISudokuGame.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/Controls/ISudokuKeyboard.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/Game/LiveHintBoard.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

float heightOf(const Node* part) {
    return part->getContentSize().height;
}

bool hasLevels(SudokuType type) {
    return type == SudokuType::Sudoku17 || type == SudokuType::CollectionEasy ||
           type == SudokuType::CollectionLockCandidates;
}

} // namespace

// Defined here, as is the destructor, because `LiveHintBoard` is only declared in the header and a
// `unique_ptr` member needs the whole class to destroy it.
ISudokuGame::ISudokuGame() = default;

ISudokuGame::~ISudokuGame() = default;

void ISudokuGame::onExit() {
    // A puzzle still being generated is given up. The pictures go too, so whoever needs them must
    // take them before the game leaves the scene.
    _request.cancelGenerateSudoku();
    _sudokuImageWithAnswer = {};
    _sudokuImageWithoutAnswer = {};
}

void ISudokuGame::createLayerLaszy(SudokuType type, SudokuDifficulty difficulty, SudokuGameMode mode, int level,
                                   Look look, NodeCallback created) {
    _sudokuType = type;
    _sudokuDifficulty = difficulty;
    _sudokuGameMode = mode;
    _level = level;
    _look = look;
    // Cleared before the queue starts, or the waiting step below could pass on the flag of an
    // earlier build.
    _bSudokuLayerCreated = false;

    // The board is built last, so the other parts exist by the time it finishes and
    // `applySwitches` runs.
    for (const auto build : {&ISudokuGame::buildKeyboard, &ISudokuGame::buildToolbar, &ISudokuGame::buildGameInfo,
                             &ISudokuGame::buildBoard}) {
        _laszyFuncs.addLaszyFunc([this, build] {
            // A failed step needs no result of its own, since `failLoading` has already cancelled
            // the queue.
            if (!(this->*build)())
                failLoading();
            return true;
        });
    }
    // Holds the queue here until the board's own callback has set the flag.
    _laszyFuncs.addLaszyFunc([this] { return _bSudokuLayerCreated; });
    _laszyFuncs.addLaszyFunc([this, created = std::move(created)] {
        onCreateSudokuLayerCompleted();
        notify(created, this);
        return true;
    });
    _laszyFuncs.runLaszyFunc();
}

void ISudokuGame::failLoading() {
    // The queue is stopped first, so `created` cannot follow a failure. The callback comes last
    // because it may pop the page that holds this game.
    _laszyFuncs.cancel();
    _request.cancelGenerateSudoku();
    notify(_loadFailedCallback, this);
}

bool ISudokuGame::buildKeyboard() {
    // The counts on the keys follow from the type, in every look.
    const std::optional maximum = ISudokuKeyboard::getMaxKeyNumCount(_sudokuType);
    if (!maximum)
        return false;
    _keyboard = ISudokuKeyboard::createKeyboard(look(), _sudokuType);
    if (!_keyboard)
        return false;
    _keyboard->setMaxKeyNumCount(*maximum);
    addPart(*_keyboard, KeyboardZOrder);
    _keyboard->setCallbackInterface([this](IKeyItem* key, int code) { onKeyboardClick(key, code); },
                                    [this](int digit) { highlightDigit(digit, true, false); },
                                    [this](int digit) { highlightDigit(digit, false, true); },
                                    [this](int digit) { highlightDigit(digit, true, true); });
    return true;
}

bool ISudokuGame::buildToolbar() {
    _toolbar = IToolbarLayer::createToolbarLayer(look(), _sudokuType);
    if (!_toolbar)
        return false;
    addPart(*_toolbar);
    // Needs the toolbar just made, as it shows the stock of hints there.
    showHints();
    _toolbar->setCallbackInterface([this](Node*) { onUndo(); }, [this](Node*) { onKeyboardChanged(); },
                                   [this](Node*) { onHint(); }, [this](Node*) { onErase(); });
    return true;
}

bool ISudokuGame::buildGameInfo() {
    _gameInfoLayer = IGameInfoLayer::createGameInfoLayer(look(), _sudokuType, _sudokuGameMode);
    if (!_gameInfoLayer)
        return false;
    _contentLayer->addChild(_gameInfoLayer);
    showTime();
    _gameInfoLayer->setGameName(StringMgr::getInstance()->getSudokuName(_sudokuType));
    showGameMode();
    return true;
}

void ISudokuGame::showGameMode() {
    const StringMgr& texts = *StringMgr::getInstance();
    // The type is asked before the mode, so `Sudoku17` at level 12 reads "Level 12" in whatever
    // mode it is played.
    if (hasLevels(_sudokuType)) {
        _gameInfoLayer->setGameMode("Level " + std::to_string(_level));
    } else if (_sudokuGameMode == SudokuGameMode::Training) {
        _gameInfoLayer->setInfo(HintString::getInstance()->getSudokuSkillName(getSkill()));
        _gameInfoLayer->showMiddleText(false);
    } else if (_sudokuGameMode == SudokuGameMode::Challenge) {
        _gameInfoLayer->setGameMode(texts.getTextOfChallenge());
    } else {
        _gameInfoLayer->setGameMode(texts.getDifficultyName(_sudokuDifficulty));
    }
}

GameKit* ISudokuGame::kit() const {
    return kits::game(look());
}

PageKit* ISudokuGame::pageKit() const {
    return kits::pages(look());
}

ISudokuLayer* ISudokuGame::createTrainingBoard() const {
    GameKit* look = kit();
    // Without a kit there is no board, which makes `buildBoard` fail and ends the loading.
    return look ? look->createTrainingBoard(_sudokuType, getSkill()) : nullptr;
}

void ISudokuGame::askToOverwriteNotes(std::function<void(bool)> reply) {
    // When the look has no kit, nothing is asked and `reply` is never called.
    if (GameKit* look = kit())
        look->askYesNo(StringMgr::getInstance()->getTextOfOverwriteAllCandidates(), std::move(reply));
}

bool ISudokuGame::buildBoard() {
    _sudokuLayer = _sudokuGameMode == SudokuGameMode::Training ? createTrainingBoard()
                                                               : ISudokuLayer::createSudokuLayer(_sudokuType, look());
    if (!_sudokuLayer)
        return false;
    addPart(*_sudokuLayer);
    _hintBoard = std::make_unique<LiveHintBoard>(*this, *_sudokuLayer);
    _sudokuLayer->setCallbackInterface([this](ISudokuItem* item, Cell) { onItemClick(item); },
                                       [this](Node*) { onSudokuCompleted(); });
    // False fails the step at once. Success arrives later, in the callback, which releases the
    // waiting step and hands the board the switches that were stored before it was there.
    return _sudokuLayer->createLayerLaszy([this](Node*) {
        _bSudokuLayerCreated = true;
        applySwitches();
    });
}

// All four parts must have been built, since their sizes are read without a null check.
float ISudokuGame::getPartsHeight() const {
    return heightOf(_keyboard) + heightOf(_toolbar) + heightOf(_sudokuLayer) + heightOf(_gameInfoLayer);
}

// Shares are of the height left over by the parts and the room at the bottom. With a content
// height of 1000, parts of 700 in all and a start at 100, 200 is free; a first share of 0.1 puts
// the keypad at 120. If that is 300 high, the toolbar's gap is counted from 420. Whatever the
// shares do not use stays above the info bar.
void ISudokuGame::stackPartsUpwards(const std::array<float, 4>& gapsBelow) {
    constexpr float BannerRoom = 100;
    const bool tallScreen = PlatformSupport::getDisplayRatio() >= PlatformSupport::StandardDisplayRatio;
    float y = stage().getSafeArea().minY() + (tallScreen ? BannerRoom : 0);
    const float free = _contentLayer->getContentSize().height - getPartsHeight() - y;

    // The order must match that of `gapsBelow`, which is read by the same index.
    const std::array<Node*, 4> parts{_keyboard, _toolbar, _sudokuLayer, _gameInfoLayer};
    for (size_t i = 0; i < parts.size(); ++i) {
        parts[i]->setPositionY(y + gapsBelow[i] * free);
        y = parts[i]->getPosition().y + heightOf(parts[i]);
    }
}

void ISudokuGame::onCreateSudokuLayerCompleted() {
    // Without a parent there is no area to lay out in, so the icons are left alone too. They
    // become small only when `stackParts` reports false.
    if (getParent() && !stackParts({_toolbar, _keyboard}))
        _toolbar->setSmallIcon();
}

} // namespace tilvaro
