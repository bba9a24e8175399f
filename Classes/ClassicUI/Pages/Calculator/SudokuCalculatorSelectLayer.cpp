/*
 * Lists the variants that `calculatorMenu` names, with a back row at the end, and reports the
 * player's choice. A variant row goes through `onSudokuSelected` to the selected callback; the
 * back row, the top bar's button and a side slide all go through `backToMainMenu` to the exit
 * callback.
 */
#include "ClassicUI/Pages/Calculator/SudokuCalculatorSelectLayer.h"

#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/Texts/StringMgr.h"
#include "Rules/VariantTraits.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

bool SudokuCalculatorSelectLayer::init(Size size) {
    if (!IPage::init())
        return false;
    _size = size;
    setContentSize(size);
    const StringMgr& texts = *StringMgr::getInstance();
    _menu = MenuListEx::create(size, RowHeight);
    addChild(_menu);
    // Each row captures its own type by value, so the order of the menu can change without
    // touching the handler.
    for (const SudokuType type : calculatorMenu())
        _menu->addMenuItem("", texts.getSudokuName(type), [this, type](Node*) { onSudokuSelected(type); });
    _menu->addMenuItem("", texts.getTextOfBack(), [this](Node*) { backToMainMenu(); });
    _menu->moveIn([](Node*) {}, ITEM_MOVE_DIRECTION::Left);
    _menu->showMaskLayer(false);
    setCurTopbarMode(TOP_BAR_MODE::Calculator);
    setCurTopbarTitle(texts.getTextOfCalculator().c_str());
    return true;
}

void SudokuCalculatorSelectLayer::setCallbackInterface(NodeCallback exit, SelectedCallback selected) {
    _exitCallback = std::move(exit);
    _selectedCallback = std::move(selected);
}

void SudokuCalculatorSelectLayer::onSudokuSelected(SudokuType type) {
    // Stored before the callback runs, so that `getSelectedType` already gives the new type inside
    // it.
    _selected = type;
    notify(_selectedCallback, type);
}

void SudokuCalculatorSelectLayer::backToMainMenu() {
    notify(_exitCallback, this);
}

void SudokuCalculatorSelectLayer::showScroll(bool show, float duration) {
    _menu->showScroll(show, duration);
}

void SudokuCalculatorSelectLayer::onTopMenu(bool& /*handled*/) {
    backToMainMenu();
}

// The direction does not matter here: a slide either way goes back.
void SudokuCalculatorSelectLayer::onSideSlided(SideSlideDirection /*direction*/) {
    backToMainMenu();
}

} // namespace tilvaro
