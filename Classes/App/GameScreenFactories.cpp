// Picks the look's class for each part of the game screen. A look that is not built gets none.

#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "Hint/IHint.h"
#include "ModernUI/SudokuUI/Controls/GameInfoForSudokuSkillLayer.h"
#include "ModernUI/SudokuUI/Controls/GameInfoLayerModern.h"
#include "ModernUI/SudokuUI/Controls/SudokuKeyboardLEDModern.h"
#include "ModernUI/SudokuUI/Controls/ToolbarLayerModern.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "ModernUI/SudokuUI/HintLayer.h"
#include "ModernUI/SudokuUI/ISudokuGameModern.h"
#include "ModernUI/SudokuUI/SudokuSkillLayer.h"
#include "ModernUI/Widgets/DialogLayerModern.h"
#include "ModernUI/Widgets/LoadingUIModern.h"

namespace tilvaro {

using namespace engine;

namespace {

// Both settings must agree: the modern theme with the paper pad counts as not modern, and the
// creators that ask here then return null.
bool isModern(AppTheme theme, SudokuPadTheme pad) {
    return theme == AppTheme::Modern && pad != SudokuPadTheme::Paper;
}

} // namespace

ISudokuKeyboard* ISudokuKeyboard::createKeyboard(AppTheme theme, SudokuPadTheme pad, SudokuType type) {
    return isModern(theme, pad) ? createKeyboardModern(type) : nullptr;
}

// The digit limit is looked up before anything is made, so a type without one gets null and no
// keyboard is left over. Otherwise the limit is set before the keyboard is handed out.
ISudokuKeyboard* ISudokuKeyboard::createKeyboardModern(SudokuType type) {
    const std::optional maximum = getMaxKeyNumCount(type);
    if (!maximum)
        return nullptr;
    ISudokuKeyboard* keyboard =
        type == SudokuType::LED ? make<SudokuKeyboardLEDModern>() : make<SudokuKeyboardModern>();
    keyboard->setMaxKeyNumCount(*maximum);
    return keyboard;
}

// Takes no look from the caller, unlike `createKeyboard`, and reads the theme and pad in force at
// the moment of the call.
IToolbarLayer* IToolbarLayer::createToolbarLayer(SudokuType type) {
    const ThemeMgr& look = *ThemeMgr::getInstance();
    return isModern(look.getCurTheme(), look.getSudokuPadTheme()) ? createToolbarLayerModern(type) : nullptr;
}

IToolbarLayer* IToolbarLayer::createToolbarLayerModern(SudokuType /*type*/) {
    return make<ToolbarLayerModern>();
}

IGameInfoLayer* IGameInfoLayer::createGameInfoLayer(AppTheme theme, SudokuPadTheme pad, SudokuType type,
                                                    SudokuGameMode mode) {
    if (!isModern(theme, pad))
        return nullptr;
    // Only the training mode has a bar of its own; the other modes share the general one. Both
    // learn the type before they are returned.
    IGameInfoLayer* bar =
        mode == SudokuGameMode::Training ? GameInfoForSudokuSkillLayer::create() : GameInfoLayerModern::create();
    bar->setSudokuType(type);
    return bar;
}

IXHintLayer* IXHintLayer::createLayer(SudokuPadTheme theme) {
    const Rect safeArea = stage().getSafeArea();
    // The height is the top edge of the safe area, not its height, so it includes the strip below
    // the area: an area that starts at y 34 and is 750 high gives a panel of 784.
    return theme == SudokuPadTheme::Modern ? HintLayer::createLayer({safeArea.size.width, safeArea.maxY()}) : nullptr;
}

// The theme comes from `ThemeMgr` but the pad from the game itself. The skill is set only on a
// board that was made, and null is passed on to the caller.
ISudokuLayer* ISudokuGame::createTrainingBoard() const {
    if (!isModern(ThemeMgr::getInstance()->getCurTheme(), _padTheme))
        return nullptr;
    SudokuSkillLayer* board = SudokuSkillLayer::createSudokuLayer(_sudokuType);
    if (board)
        board->setSudokuSkillType(getSkill());
    return board;
}

// False means that no panel was made and the hint is gone. Otherwise the panel owns the hint, and
// the apply callback fetches it from the panel at the press.
bool ISudokuGame::showHintPanel(std::unique_ptr<IHint> hint) {
    IXHintLayer* panel = IXHintLayer::createLayer(_padTheme);
    if (!panel)
        return false;
    stage().getRunningScene()->addChild(panel);
    panel->setHints(std::move(hint));
    panel->setApplyCallback(guard([this, panel](Node*) { applyHint(*panel->getHints()); }));
    return true;
}

// Returns as soon as the dialog is up; the answer arrives later through `reply`, from whichever
// button is pressed.
void ISudokuGame::askToOverwriteNotes(std::function<void(bool)> reply) {
    const StringMgr& texts = *StringMgr::getInstance();
    auto* dialog = stage().getRunningScene()->add<DialogLayerModern>();
    dialog->setContent(texts.getTextOfOverwriteAllCandidates());
    dialog->setOKButtonTitle(texts.getTextOfYes());
    dialog->setCancelButtonTitle(texts.getTextOfNo());

    // The outer lambda may hold `reply` by reference because it is used only during this call. The
    // inner one outlives the call as a button's callback, so it keeps its own copy.
    const auto answer = [dialog, &reply](bool overwrite) {
        return [dialog, reply, overwrite](Node*) {
            // The reply goes first: removing the dialog can destroy this closure, and the copy of
            // `reply` in it, so nothing captured may be used after the removal.
            reply(overwrite);
            dialog->removeFromParent();
        };
    };
    dialog->setCallbackInterface(answer(true), answer(false));
}

ISudokuGame* GameLayerModern::createSudokuGame() const {
    return _padTheme == SudokuPadTheme::Paper ? nullptr : create<ISudokuGameModern>();
}

Node* GameLayerModern::createLoadingScreen() const {
    return LoadingUIModern::createLayer(getContentSize());
}

} // namespace tilvaro
