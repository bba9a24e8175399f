#include "SudokuUI/Game/ISudokuGame.h"

#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "SudokuUI/Controls/HintBudget.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/Controls/ISudokuKeyboard.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/Game/LiveHintBoard.h"
#include "SudokuUI/ISudokuLayer.h"
#include "Toolkit/Callback.h"
#include "Toolkit/UIBase.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float StepInterval = 0.01F;
constexpr int KeyboardZOrder = 100;
constexpr int MaskZOrder = 200;
constexpr int MaskOpacity = 220;

// The layout runs from the top down. Gaps are shares of the height that the parts leave free.
constexpr float BannerRoom = 110;
constexpr float TopMargin = 4;
constexpr float BoardOverlap = 3;
constexpr float TopGap = 0.13F;
constexpr float ToolbarGap = 0.22F;
constexpr float SmallestGapForFullIcons = 10;
constexpr float TipHeight = 0.55F;

float heightOf(const Node* part) {
    return part->getContentSize().height;
}

void centreAcross(Node& part, float width) {
    part.setPositionX((width - part.getContentSize().width) / 2);
}

/// Returns the part's lower edge.
float placeBelow(Node& part, float top) {
    part.setPositionY(top - heightOf(&part));
    return part.getPosition().y;
}

bool hasLevels(SudokuType type) {
    return type == SudokuType::Sudoku17 || type == SudokuType::CollectionEasy ||
           type == SudokuType::CollectionLockCandidates;
}

} // namespace

ISudokuGame::ISudokuGame() : _laszyFuncs(*this, StepInterval) {}

ISudokuGame::~ISudokuGame() = default;

bool ISudokuGame::init() {
    initUI();
    enableTouch(true, true);
    return true;
}

void ISudokuGame::initUI() {
    _contentLayer = add<Node>();
    _contentLayer->setAnchor(anchor::Center);
    _maskLayer = make<ColorLayer>();
    addChild(_maskLayer, MaskZOrder);
}

void ISudokuGame::onExit() {
    _request.cancelGenerateSudoku();
    _sudokuImageWithAnswer = {};
    _sudokuImageWithoutAnswer = {};
}

void ISudokuGame::createLayerLaszy(SudokuType type, SudokuDifficulty difficulty, SudokuGameMode mode, int level,
                                   SudokuPadTheme padTheme, NodeCallback created) {
    _sudokuType = type;
    _sudokuDifficulty = difficulty;
    _sudokuGameMode = mode;
    _level = level;
    _padTheme = padTheme;
    _bSudokuLayerCreated = false;

    for (const auto build : {&ISudokuGame::buildKeyboard, &ISudokuGame::buildToolbar, &ISudokuGame::buildGameInfo,
                             &ISudokuGame::buildBoard}) {
        _laszyFuncs.addLaszyFunc([this, build] {
            if (!(this->*build)())
                failLoading();
            return true;
        });
    }
    _laszyFuncs.addLaszyFunc([this] { return _bSudokuLayerCreated; });
    _laszyFuncs.addLaszyFunc([this, created = std::move(created)] {
        onCreateSudokuLayerCompleted();
        notify(created, this);
        return true;
    });
    _laszyFuncs.runLaszyFunc();
}

void ISudokuGame::failLoading() {
    _laszyFuncs.cancel();
    _request.cancelGenerateSudoku();
    notify(_loadFailedCallback, this);
}

bool ISudokuGame::buildKeyboard() {
    _keyboard = ISudokuKeyboard::createKeyboard(ThemeMgr::getInstance()->getCurTheme(), _padTheme, _sudokuType);
    if (!_keyboard)
        return false;
    _contentLayer->addChild(_keyboard, KeyboardZOrder);
    centreAcross(*_keyboard, stage().getVisibleSize().width);
    _keyboard->setCallbackInterface([this](IKeyItem* key, int code) { onKeyboardClick(key, code); },
                                    [this](int digit) { highlightDigit(digit, true, false); },
                                    [this](int digit) { highlightDigit(digit, false, true); },
                                    [this](int digit) { highlightDigit(digit, true, true); });
    return true;
}

bool ISudokuGame::buildToolbar() {
    _toolbar = IToolbarLayer::createToolbarLayer(_sudokuType);
    if (!_toolbar)
        return false;
    _contentLayer->addChild(_toolbar);
    _toolbar->setHintCount(HintBudget::MaxHints);
    _toolbar->setCallbackInterface([this](Node*) { onUndo(); }, [this](Node*) { onKeyboardChanged(); },
                                   [this](Node*) { onHint(); }, [this](Node*) { onErase(); });
    return true;
}

bool ISudokuGame::buildGameInfo() {
    _gameInfoLayer = IGameInfoLayer::createGameInfoLayer(ThemeMgr::getInstance()->getCurTheme(), _padTheme, _sudokuType,
                                                         _sudokuGameMode);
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

bool ISudokuGame::buildBoard() {
    _sudokuLayer =
        _sudokuGameMode == SudokuGameMode::Training
            ? createTrainingBoard()
            : ISudokuLayer::createSudokuLayer(_sudokuType, ThemeMgr::getInstance()->getCurTheme(), _padTheme);
    if (!_sudokuLayer)
        return false;
    _contentLayer->addChild(_sudokuLayer);
    centreAcross(*_sudokuLayer, stage().getVisibleSize().width);
    _hintBoard = std::make_unique<LiveHintBoard>(*this, *_sudokuLayer);
    _sudokuLayer->setCallbackInterface([this](ISudokuItem* item, Cell) { onItemClick(item); },
                                       [this](Node*) { onSudokuCompleted(); });
    return _sudokuLayer->createLayerLaszy([this](Node*) {
        _bSudokuLayerCreated = true;
        applySwitches();
    });
}

float ISudokuGame::getPartsHeight() const {
    return heightOf(_keyboard) + heightOf(_toolbar) + heightOf(_sudokuLayer) + heightOf(_gameInfoLayer);
}

void ISudokuGame::onCreateSudokuLayerCompleted() {
    if (!getParent())
        return;
    const Size size = getParent()->getContentSize();
    setContentSize(size);

    const bool tallScreen = PlatformSupport::getDisplayRatio() >= PlatformSupport::StandardDisplayRatio;
    const float needed =
        stage().getSafeArea().minY() + (tallScreen ? BannerRoom : 0) + getPartsHeight() + 2 * TopMargin;
    const float height = std::max(size.height, needed);
    const float free = height - needed;
    _contentLayer->setContentSize({size.width, height});
    _contentLayer->setPosition(size.center());
    _contentLayer->setScale(size.height / height);

    float y = placeBelow(*_gameInfoLayer, height - TopGap * free - TopMargin);
    y = placeBelow(*_sudokuLayer, y + BoardOverlap);
    y = placeBelow(*_toolbar, y - ToolbarGap * free);
    y = placeBelow(*_keyboard, y - ToolbarGap * free);
    centreAcross(*_toolbar, size.width);
    if (ToolbarGap * free < SmallestGapForFullIcons)
        _toolbar->setSmallIcon();
    _tipPositionY = std::lerp(y, size.height, TipHeight) / size.height;
}

void ISudokuGame::showMaskLayer(bool show, float duration) {
    const int opacity = show ? MaskOpacity : 0;
    _maskLayer->stopAllActions();
    if (duration > 0)
        _maskLayer->runAction(act::fadeTo(duration, opacity));
    else
        _maskLayer->setOpacity(opacity);
}

void ISudokuGame::showTips(const std::string& text) {
    UIBase::showTips(text, this, _tipPositionY);
}

bool ISudokuGame::onTouchBegan(const Touch& touch) {
    if (!_bSudokuLayerCreated || !isShown())
        return false;
    if (!getBounds().contains(convertToNodeSpace(touch.location)))
        _sudokuLayer->cancelSelect();
    return true;
}

} // namespace tilvaro
