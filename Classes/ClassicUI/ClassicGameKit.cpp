/*
 * Makes the parts of the classic game screen and opens its tips and dialogs. The general creators
 * reach it through the kit installed for `Look::Classic`, and pass on its null where a part does
 * not exist for a type. Keypads receive their digit limit before they are returned, so callers
 * need not set it. Questions and dialogs share one window, which reports a single yes or no.
 */
#include "ClassicUI/ClassicGameKit.h"

#include "ClassicUI/SudokuUI/Controls/CalculatorKeyboardLayer.h"
#include "ClassicUI/SudokuUI/Controls/GameInfoLayer.h"
#include "ClassicUI/SudokuUI/Controls/SudokuKeyboardLED.h"
#include "ClassicUI/SudokuUI/Controls/ToolbarLayer.h"
#include "ClassicUI/SudokuUI/SudokuLayer.h"
#include "ClassicUI/Widgets/DialogLayerClassic.h"
#include "ClassicUI/Widgets/TipsLayer.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/Tutorial/TutorialLayout.h"

namespace tilvaro {

using namespace engine;

ISudokuLayer* ClassicGameKit::createBoard(SudokuType type) {
    return createClassicBoard(type);
}

// One board class serves every type here, so it has to be told its type as well as the skill. Null
// is returned if it cannot be made.
ISudokuLayer* ClassicGameKit::createTrainingBoard(SudokuType type, SudokuSkillType skill) {
    auto* board = create<SudokuSkillLayerClassic>();
    if (board) {
        board->setSudokuType(type);
        board->setSudokuSkillType(skill);
    }
    return board;
}

ISudokuKeyboard* ClassicGameKit::createKeyboard(SudokuType type) {
    // The lookup doubles as the test for support: a type without a limit gets no keyboard.
    const std::optional maximum = ISudokuKeyboard::getMaxKeyNumCount(type);
    if (!maximum)
        return nullptr;
    // The cast gives the conditional one result type, the interface, to which the other branch
    // converts.
    ISudokuKeyboard* keyboard =
        type == SudokuType::LED ? static_cast<ISudokuKeyboard*>(SudokuKeyboardLED::create()) : SudokuKeyboard::create();
    keyboard->setMaxKeyNumCount(*maximum);
    return keyboard;
}

ICalculatorKeyboard* ClassicGameKit::createCalculatorKeyboard(SudokuType type) {
    const std::optional maximum = ICalculatorKeyboard::getMaxKeyNumCount(type);
    // The seven-segment digits are typed in segment by segment, which this keypad cannot.
    if (!maximum || type == SudokuType::LED)
        return nullptr;
    CalculatorKeyboardLayer* keyboard = CalculatorKeyboardLayer::create();
    keyboard->setMaxKeyNumCount(*maximum);
    return keyboard;
}

IToolbarLayer* ClassicGameKit::createToolbar(SudokuType /*type*/) {
    return ToolbarLayer::create();
}

// The mode is ignored, so a training game gets the same bar as the others.
IGameInfoLayer* ClassicGameKit::createInfoBar(SudokuType type, SudokuGameMode /*mode*/) {
    GameInfoLayer* bar = GameInfoLayer::create();
    if (bar)
        bar->setSudokuType(type);
    return bar;
}

// The shared controller is used as it is, where the modern look derives its own from it.
ISudokuGame* ClassicGameKit::createGame() {
    return create<ISudokuGame>();
}

// The question fills the title's place and the content stays empty. `reply` takes the window's yes
// or no directly.
void ClassicGameKit::askYesNo(const std::string& question, std::function<void(bool yes)> reply) {
    const StringMgr& texts = *StringMgr::getInstance();
    DialogLayerClassic::open(question, "", texts.getTextOfYes(), texts.getTextOfNo(), std::move(reply));
}

// Without a parent the tip is dropped silently, since `TipsLayer::show` needs a node to refer to.
void ClassicGameKit::showTip(const std::string& text, Node* parent, float heightRatio) {
    if (parent)
        TipsLayer::show(*parent, text, heightRatio);
}

void ClassicGameKit::showDialog(const std::string& title, const std::string& content, NodeCallback onOK,
                                NodeCallback onCancel) {
    const StringMgr& texts = *StringMgr::getInstance();
    DialogLayerClassic::open(title, content, texts.getTextOfConfirm(), texts.getTextOfCancel(),
                             [onOK = std::move(onOK), onCancel = std::move(onCancel)](bool confirmed) {
                                 // Turns the one answer into one of two callbacks. Either may be
                                 // empty and is then skipped. The callback receives null instead
                                 // of a node, so those passed to `showDialog` must not use their
                                 // argument.
                                 const NodeCallback& answer = confirmed ? onOK : onCancel;
                                 if (answer)
                                     answer(nullptr);
                             });
}

// The font size and colour are read from the theme at each call, so a layout kept by a caller does
// not follow a later change of theme.
TutorialLayout ClassicGameKit::tutorialLayout() const {
    return {.gapAboveBoard = 8,
            .gapBelowBoard = 0,
            .counterHeight = 28,
            .fontSize = ThemeMgr::getFontSizeOfToolItemTitle(),
            .textColor = ThemeMgr::getInstance()->getColorOfCommonText()};
}

} // namespace tilvaro
