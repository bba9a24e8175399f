// The creators that the lower layers declare: each asks the kit of the look concerned, or of the look in force.

#include "Engine/Scene/Stage.h"
#include "Hint/IHint.h"
#include "ModernUI/SudokuUI/GameLayerModern.h"
#include "SudokuUI/Controls/ICalculatorKeyboard.h"
#include "SudokuUI/Controls/IGameInfoLayer.h"
#include "SudokuUI/Controls/ISudokuKeyboard.h"
#include "SudokuUI/Controls/IToolbarLayer.h"
#include "SudokuUI/Game/ISudokuGame.h"
#include "SudokuUI/ISudokuLayer.h"
#include "SudokuUI/Kits/LookKits.h"
#include "Toolkit/UIBase.h"
#include "XUI/Interface/IBackgroundLayer.h"
#include "XUI/Interface/IXForegroundLayer.h"
#include "XUI/Interface/IXHintLayer.h"
#include "XUI/Interface/IXPopSettingLayer.h"
#include "XUI/Interface/IXResultLayer.h"
#include "XUI/Interface/IXTopbar.h"

namespace tilvaro {

using namespace engine;

namespace {

// Calls a kit's creator through a pointer to member, and gives null when the look has no kit. The
// pointer alone fixes the argument types, since `type_identity_t` keeps the arguments out of
// deduction: a value of another type converts to the creator's parameter instead of failing to
// match. The creators are virtual, so the override of the installed kit runs.
template <class Result, class Kit, class... Arguments>
Result* ask(Kit* kit, Result* (Kit::*make)(Arguments...), std::type_identity_t<Arguments>... arguments) {
    return kit ? (kit->*make)(arguments...) : nullptr;
}

} // namespace

// The game screen.

ISudokuLayer* ISudokuLayer::createSudokuLayer(SudokuType type, Look look) {
    return ask(kits::game(look), &GameKit::createBoard, type);
}

ISudokuKeyboard* ISudokuKeyboard::createKeyboard(Look look, SudokuType type) {
    return ask(kits::game(look), &GameKit::createKeyboard, type);
}

IToolbarLayer* IToolbarLayer::createToolbarLayer(Look look, SudokuType type) {
    return ask(kits::game(look), &GameKit::createToolbar, type);
}

IGameInfoLayer* IGameInfoLayer::createGameInfoLayer(Look look, SudokuType type, SudokuGameMode mode) {
    return ask(kits::game(look), &GameKit::createInfoBar, type, mode);
}

// Null has two causes here: no kit for the look, or a kit that refuses the type, as the classic
// one does for `SudokuType::LED`.
ICalculatorKeyboard* ICalculatorKeyboard::createKeyboard(Look look, SudokuType type) {
    return ask(kits::game(look), &GameKit::createCalculatorKeyboard, type);
}

IXHintLayer* IXHintLayer::createLayer(Look look) {
    return ask(kits::game(look), &GameKit::createHintPanel);
}

// Returns false when the look has no hint panel, as with the classic kit, whose `createHintPanel`
// gives null. The hint is then destroyed with the parameter, so a caller that still needs it must
// not rely on getting it back.
bool ISudokuGame::showHintPanel(std::unique_ptr<IHint> hint) {
    IXHintLayer* panel = IXHintLayer::createLayer(look());
    if (!panel)
        return false;
    stage().getRunningScene()->addChild(panel);
    panel->setHints(std::move(hint));
    // The hint has moved into the panel by now, so the callback has to read it back from there
    // when it is pressed; `hint` itself is empty.
    panel->setApplyCallback(guard([this, panel](Node*) { applyHint(*panel->getHints()); }));
    return true;
}

// The controller follows the page's own look, because this page also serves the paper look through
// `PaperPages`.
ISudokuGame* GameLayerModern::createSudokuGame() const {
    return ask(kits::game(_look), &GameKit::createGame);
}

Node* GameLayerModern::createLoadingScreen() const {
    return ask(kits::pages(_look), &PageKit::createLoadingScreen, getContentSize());
}

// Around the game.

IXTopbar* IXTopbar::createTopbar(Look look) {
    // Null is an ordinary answer even with a kit installed: `ClassicPageKit` has no top bar,
    // background, foreground, settings pop-up or result layer.
    return ask(kits::pages(look), &PageKit::createTopbar);
}

IBackgroundLayer* IBackgroundLayer::createBackground(Look look) {
    return ask(kits::pages(look), &PageKit::createBackground);
}

IXForegroundLayer* IXForegroundLayer::createForeground(Look look) {
    return ask(kits::pages(look), &PageKit::createForeground);
}

IXPopSettingLayer* IXPopSettingLayer::createLayer(Look look) {
    return ask(kits::pages(look), &PageKit::createPopSettings);
}

IXResultLayer* IXResultLayer::createLayer(Look look) {
    return ask(kits::pages(look), &PageKit::createResult);
}

// Pop-ups of any screen.

void UIBase::showTips(const std::string& text, Node* parent, float heightRatio) {
    if (GameKit* kit = kits::game())
        kit->showTip(text, parent, heightRatio);
}

void UIBase::showDialog(const std::string& title, const std::string& content, NodeCallback onOK,
                        NodeCallback onCancel) {
    // Without a kit no dialog opens and neither callback runs, so a caller must not wait for an
    // answer.
    if (GameKit* kit = kits::game())
        kit->showDialog(title, content, std::move(onOK), std::move(onCancel));
}

} // namespace tilvaro
