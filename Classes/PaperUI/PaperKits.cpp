/*
 * Answers requests for the parts of a game and of the pages around it with their paper versions.
 * The two kits choose a class or helper and pass the arguments on, so there is little logic here
 * beyond that choice. Some parts are borrowed from another kit through _elsewhere, which must be
 * set before those methods are called. openResult(), openTutorial() and showMessage() attach what
 * they make to the scene tree themselves, whereas the create methods return it to the caller.
 */
#include "PaperUI/PaperKits.h"

#include "Engine/Scene/Stage.h"
#include "PaperUI/Controls/XUIBase.h"
#include "PaperUI/Drawing/ScratchPaperPaper.h"
#include "PaperUI/Pages/GamePageLayersPaper.h"
#include "PaperUI/Pages/PopSettingLayerPaper.h"
#include "PaperUI/Pages/ResultLayerPaper.h"
#include "PaperUI/SudokuUI/Controls/IXGameInfoLayer.h"
#include "PaperUI/SudokuUI/Controls/IXToolbarLayer.h"
#include "PaperUI/SudokuUI/HintLayerPaper.h"
#include "PaperUI/SudokuUI/IXSudokuGame.h"
#include "PaperUI/SudokuUI/PaperGameScreen.h"
#include "PaperUI/Windows/IXLoadingUI.h"
#include "PaperUI/Windows/IXMessageBoxInPage.h"
#include "PaperUI/Windows/IXShareLayer.h"
#include "PaperUI/Windows/IXTutorialLayer.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Tutorial/TutorialLayout.h"

namespace tilvaro {

using namespace engine;

// The game.

ISudokuLayer* PaperGameKit::createBoard(SudokuType type) {
    return createPaperBoard(type);
}

ISudokuLayer* PaperGameKit::createTrainingBoard(SudokuType type, SudokuSkillType skill) {
    return createPaperTrainingBoard(type, skill);
}

ISudokuKeyboard* PaperGameKit::createKeyboard(SudokuType type) {
    return createPaperKeyboard(type);
}

// Borrowed as it is, so this keyboard takes no paper styling here.
ICalculatorKeyboard* PaperGameKit::createCalculatorKeyboard(SudokuType type) {
    return _elsewhere->createCalculatorKeyboard(type);
}

// One toolbar serves all types, which is why the type is ignored.
IToolbarLayer* PaperGameKit::createToolbar(SudokuType /*type*/) {
    return IXToolbarLayer::createToolbar();
}

// The bar is told the type after it is made, and the mode plays no part. A null bar is passed
// back, so the caller has to expect one.
IGameInfoLayer* PaperGameKit::createInfoBar(SudokuType type, SudokuGameMode /*mode*/) {
    IGameInfoLayer* bar = IXGameInfoLayer::createGameInfoLayer();
    if (bar)
        bar->setSudokuType(type);
    return bar;
}

ISudokuGame* PaperGameKit::createGame() {
    return IXSudokuGame::create();
}

IXHintLayer* PaperGameKit::createHintPanel() {
    return HintLayerPaper::createLayer();
}

// Windows.

void PaperGameKit::askYesNo(const std::string& question, std::function<void(bool yes)> reply) {
    XUIBase::askYesNo(question, std::move(reply));
}

void PaperGameKit::showTip(const std::string& text, Node* parent, float heightRatio) {
    XUIBase::showTips(text, parent, heightRatio);
}

void PaperGameKit::showDialog(const std::string& title, const std::string& content, NodeCallback onOK,
                              NodeCallback onCancel) {
    XUIBase::showDialog(title, content, std::move(onOK), std::move(onCancel));
}

void PaperGameKit::showMessage(const std::string& text) {
    // If no box can be made, the message is dropped without a sign to the caller.
    if (IXMessageBoxInPage* box = IXMessageBoxInPage::createMsgBox()) {
        stage().getRunningScene()->addChild(box);
        box->addText(text);
    }
}

void PaperGameKit::showDifficultyInfo(SudokuType type, SudokuGameMode mode, SudokuDifficulty difficulty) {
    XUIBase::showDifficultyInfo(type, mode, difficulty);
}

TutorialLayout PaperGameKit::tutorialLayout() const {
    // The modern arrangement, in ink.
    TutorialLayout layout = _elsewhere->tutorialLayout();
    // The layout is a local copy, so black text here leaves the other kit's own layout as it was.
    layout.textColor = colors::Black;
    return layout;
}

// Around the game.

IGamePage* PaperPageKit::createGamePage(Size size, const GameKind& game) {
    return _elsewhere->createGamePage(size, game);
}

IXResultLayer* PaperPageKit::createResult() {
    return ResultLayerPaper::create();
}

// The window is already under the parent when it receives its result. It is made by
// createResult(), so a change of window there applies here too.
void PaperPageKit::openResult(Node& parent, const GameResult& result) {
    IXResultLayer* window = createResult();
    parent.addChild(window);
    window->setResult(result);
}

IXPopSettingLayer* PaperPageKit::createPopSettings() {
    return PopSettingLayerPaper::create();
}

IXTopbar* PaperPageKit::createTopbar() {
    return create<TopbarPaper>();
}

// BackgroundPaper and the foreground below are separate nodes, so that the caller can put the game
// between them.
IBackgroundLayer* PaperPageKit::createBackground() {
    return create<BackgroundPaper>();
}

IXForegroundLayer* PaperPageKit::createForeground() {
    return create<ForegroundPaper>();
}

Node* PaperPageKit::createLoadingScreen(Size size) {
    return IXLoadingUI::createLayer(size);
}

void PaperPageKit::openShare(ISudokuLayer& board, const SharedPuzzle& puzzle) {
    IXShareLayer::open(board, puzzle);
}

void PaperPageKit::openScratchPaper(Node& screen, ISudokuLayer& board, const SharedPuzzle& puzzle) {
    ScratchPaperPaper::open(screen, board, puzzle);
}

// The game page is ignored, and the tutorial takes the whole visible size rather than the page's.
void PaperPageKit::openTutorial(Node& /*gamePage*/, SudokuType type) {
    // Over the running scene, so that it covers the top bar as well.
    auto* page = IXTutorialLayer::createLayer(stage().getVisibleSize(), type);
    // Set before the page is shown, so that closing it finds a callback, which takes the page off
    // the scene.
    page->setExitCallback([](Node* closed) { closed->removeFromParent(); });
    stage().getRunningScene()->addChild(page);
}

// The callbacks stay with the caller and are handed on by reference, unlike those of showDialog(),
// which are moved.
Node* PaperPageKit::createTrainingCompleted(const std::string& technique, const NodeCallback& back,
                                            const NodeCallback& next) {
    return _elsewhere->createTrainingCompleted(technique, back, next);
}

} // namespace tilvaro
