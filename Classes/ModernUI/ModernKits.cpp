/*
 * Makes the modern look's concrete widgets and windows and hands them out through the interfaces
 * that the rest of the game uses. Most methods forward to one class; the keypads, the info bar and
 * the training board also choose or configure what they return. The create methods leave it to the
 * caller to place the result, whereas askYesNo(), showMessage() and openResult() attach their
 * window themselves.
 */
#include "ModernUI/ModernKits.h"

#include "Core/Looks/ColorMgrModern.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "ModernUI/Drawing/ScratchPaper.h"
#include "ModernUI/Pages/PageDirectory.h"
#include "ModernUI/Pages/ResultLayerModern.h"
#include "ModernUI/Pages/SettingPopLayer.h"
#include "ModernUI/Pages/ShareLayerModern.h"
#include "ModernUI/SudokuUI/Controls/GameInfoForSudokuSkillLayer.h"
#include "ModernUI/SudokuUI/Controls/GameInfoLayerModern.h"
#include "ModernUI/SudokuUI/Controls/SudokuKeyboardLEDModern.h"
#include "ModernUI/SudokuUI/Controls/ToolbarLayerModern.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "ModernUI/SudokuUI/HintLayer.h"
#include "ModernUI/SudokuUI/SudokuSkillLayer.h"
#include "ModernUI/Tools/CalculatorKeyboardLayerModern.h"
#include "ModernUI/Widgets/DialogLayerModern.h"
#include "ModernUI/Widgets/LoadingUIModern.h"
#include "ModernUI/Widgets/MessageBoxInPage.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "SudokuUI/Game/GameSession.h"
#include "SudokuUI/Game/ISudokuGameModern.h"
#include "SudokuUI/Tutorial/TutorialLayout.h"
#include "Toolkit/LayerMgr.h"
#include "XUI/Interface/IBackgroundLayer.h"
#include "XUI/Interface/IXForegroundLayer.h"
#include "XUI/Interface/IXTopbar.h"

namespace tilvaro {

using namespace engine;

// The game.

ISudokuLayer* ModernGameKit::createBoard(SudokuType type) {
    return ISudokuLayerModern::createSudokuLayer(type);
}

ISudokuLayer* ModernGameKit::createTrainingBoard(SudokuType type, SudokuSkillType skill) {
    // There may be no board for this type. The skill is then skipped and the null goes on to the
    // caller.
    SudokuSkillLayer* board = SudokuSkillLayer::createSudokuLayer(type);
    if (board)
        board->setSudokuSkillType(skill);
    return board;
}

ISudokuKeyboard* ModernGameKit::createKeyboard(SudokuType type) {
    return createModernKeyboard(type);
}

ISudokuKeyboard* createModernKeyboard(SudokuType type) {
    // Asked before anything is made, so that a type without a maximum leaves no half-configured
    // keypad behind.
    const std::optional maximum = ISudokuKeyboard::getMaxKeyNumCount(type);
    if (!maximum)
        return nullptr;
    ISudokuKeyboard* keyboard =
        type == SudokuType::LED ? make<SudokuKeyboardLEDModern>() : make<SudokuKeyboardModern>();
    keyboard->setMaxKeyNumCount(*maximum);
    return keyboard;
}

// Null has two causes here, a type without a maximum and LED. An LED game therefore has a keypad
// from createKeyboard() but no calculator from this kit.
ICalculatorKeyboard* ModernGameKit::createCalculatorKeyboard(SudokuType type) {
    const std::optional maximum = ICalculatorKeyboard::getMaxKeyNumCount(type);
    // Segments are typed on a keypad of the classic look.
    if (!maximum || type == SudokuType::LED)
        return nullptr;
    ICalculatorKeyboard* keyboard = CalculatorKeyboardLayerModern::create();
    keyboard->setMaxKeyNumCount(*maximum);
    return keyboard;
}

IToolbarLayer* ModernGameKit::createToolbar(SudokuType /*type*/) {
    return make<ToolbarLayerModern>();
}

IGameInfoLayer* ModernGameKit::createInfoBar(SudokuType type, SudokuGameMode mode) {
    // The mode picks the class, and the type is set on either one afterwards.
    IGameInfoLayer* bar =
        mode == SudokuGameMode::Training ? GameInfoForSudokuSkillLayer::create() : GameInfoLayerModern::create();
    bar->setSudokuType(type);
    return bar;
}

ISudokuGame* ModernGameKit::createGame() {
    return create<ISudokuGameModern>();
}

IXHintLayer* ModernGameKit::createHintPanel() {
    const Rect safeArea = stage().getSafeArea();
    // maxY() includes whatever lies below the safe area. A safe area that starts at y 34 and is
    // 1200 high gives a panel of 1234, enough to reach from the stage's lower edge to the top of
    // the safe area.
    return HintLayer::createLayer({safeArea.size.width, safeArea.maxY()});
}

// Windows.

void ModernGameKit::askYesNo(const std::string& question, std::function<void(bool yes)> reply) {
    const StringMgr& texts = *StringMgr::getInstance();
    auto* dialog = stage().getRunningScene()->add<DialogLayerModern>();
    dialog->setContent(question);
    dialog->setOKButtonTitle(texts.getTextOfYes());
    dialog->setCancelButtonTitle(texts.getTextOfNo());

    // Makes one button callback for each answer. The outer lambda may hold `reply` by reference
    // because it runs only within this call; the inner one outlives the call and so keeps its own
    // copy.
    const auto answer = [dialog, &reply](bool yes) {
        return [dialog, reply, yes](Node*) {
            // An empty `reply` would throw here, so callers have to pass a real function. It runs
            // while the dialog is still in the scene.
            reply(yes);
            // Stays last, since removal may end the dialog and, with it, the callback that is
            // running.
            dialog->removeFromParent();
        };
    };
    dialog->setCallbackInterface(answer(true), answer(false));
}

void ModernGameKit::showTip(const std::string& text, Node* parent, float heightRatio) {
    ModernUIBase::showTips(text, parent, heightRatio);
}

void ModernGameKit::showDialog(const std::string& title, const std::string& content, NodeCallback onOK,
                               NodeCallback onCancel) {
    ModernUIBase::showModernDialog(title, content, std::move(onOK), std::move(onCancel));
}

void ModernGameKit::showMessage(const std::string& text) {
    // The sheet joins the running scene first, then gets its text, and is shown only once it has
    // something to show.
    auto* sheet = stage().getRunningScene()->add<MessageBoxInPage>();
    sheet->addText(text);
    sheet->showPage();
}

void ModernGameKit::showDifficultyInfo(SudokuType type, SudokuGameMode mode, SudokuDifficulty difficulty) {
    ModernUIBase::showDifficultyInfo(type, mode, difficulty);
}

TutorialLayout ModernGameKit::tutorialLayout() const {
    // Designated initialisers have to keep the order in which TutorialLayout declares its fields.
    return {.gapBelowBoard = 8, .counterHeight = 40, .fontSize = 28, .textColor = ColorMgrModern::Text};
}

// Around the game.

IGamePage* ModernPageKit::createGamePage(Size size, const GameKind& game) {
    // The look is fixed here instead of being read from ThemeMgr, so this kit makes a modern page
    // whatever look is currently chosen.
    return GameLayerModern::createGameLayer(size, game.type, game.difficulty, game.level, game.mode, Look::Modern);
}

IXResultLayer* ModernPageKit::createResult() {
    return ResultLayerModern::create();
}

void ModernPageKit::openResult(Node& parent, const GameResult& result) {
    // createResult() is virtual, so a kit derived from this one can swap the window and still use
    // these steps. The window is in the tree before it receives its result.
    IXResultLayer* window = createResult();
    parent.addChild(window);
    window->setResult(result);
}

IXPopSettingLayer* ModernPageKit::createPopSettings() {
    return SettingPopLayer::create();
}

IXTopbar* ModernPageKit::createTopbar() {
    return TopBarDefault::create();
}

IBackgroundLayer* ModernPageKit::createBackground() {
    return make<BackgroundDefault>();
}

IXForegroundLayer* ModernPageKit::createForeground() {
    return make<ForegroundDefault>();
}

Node* ModernPageKit::createLoadingScreen(Size size) {
    return LoadingUIModern::createLayer(size);
}

void ModernPageKit::openShare(ISudokuLayer& board, const SharedPuzzle& puzzle) {
    ShareLayerModern::open(board, puzzle);
}

void ModernPageKit::openScratchPaper(Node& screen, ISudokuLayer& board, const SharedPuzzle& puzzle) {
    ScratchPaper::open(screen, board, puzzle);
}

void ModernPageKit::openTutorial(Node& gamePage, SudokuType type) {
    // Only the size of `gamePage` is used. The tutorial is opened through LayerMgr and does not
    // become a child of the game page.
    LayerMgr::getInstance()->openPage(pages::createTutorial(gamePage.getContentSize(), type));
}

Node* ModernPageKit::createTrainingCompleted(const std::string& technique, const NodeCallback& back,
                                             const NodeCallback& next) {
    return pages::createTrainingCompleted(technique, back, next);
}

} // namespace tilvaro
