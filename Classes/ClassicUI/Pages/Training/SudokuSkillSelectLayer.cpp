/*
 * Shows the training choices as a menu and reports the picked one through a callback. init()
 * stores the size before it calls initMenu(), which builds the menu from it. The back row, the top
 * bar's button and a side swipe all end in onBack(), so there is one place from which the page
 * asks to be left.
 */
#include "ClassicUI/Pages/Training/SudokuSkillSelectLayer.h"

#include "ClassicUI/Widgets/MenuListEx.h"
#include "Core/Texts/StringMgr.h"
#include "Toolkit/Callback.h"

#include <array>

namespace tilvaro {

using namespace engine;

bool SudokuSkillSelectLayer::init(Size size) {
    if (!IPage::init())
        return false;
    _size = size;
    setContentSize(size);
    initMenu();
    _menu->showMaskLayer(false);
    setCurTopbarMode(TOP_BAR_MODE::Calculator);
    setCurTopbarTitle(StringMgr::getInstance()->getTextOfCalculator().c_str());
    return true;
}

void SudokuSkillSelectLayer::initMenu() {
    _menu = MenuListEx::create(_size, RowHeight);
    addChild(_menu);
    // The names of the kinds of single as the page has always shown them, in every language.
    using enum SudokuSkillType;
    constexpr std::array<std::pair<const char*, SudokuSkillType>, 4> Skills{{
        {"宫摒除", HiddenSingleInBox},
        {"行摒除", HiddenSingleInColumn},
        {"列摒除", HiddenSingleInRow},
        {"唯一余数", NakedSingle},
    }};
    // Each callback copies its own skill, so it does not depend on the loop or the table once this
    // method has returned.
    for (const auto& [name, skill] : Skills)
        _menu->addMenuItem("", name, [this, skill](Node*) { onSelected(SudokuType::Standard, skill); });
    _menu->addMenuItem("", "综合测试", [](Node*) {});
    _menu->addMenuItem("", StringMgr::getInstance()->getTextOfBack(), [this](Node*) { onBack(); });
    _menu->moveIn([](Node*) {}, ITEM_MOVE_DIRECTION::Left);
}

void SudokuSkillSelectLayer::setCallbackInterface(NodeCallback back, SelectedCallback selected) {
    _backCallback = std::move(back);
    _selectedCallback = std::move(selected);
}

void SudokuSkillSelectLayer::onSelected(SudokuType type, SudokuSkillType skill) {
    // The choice is stored before the callback runs, so the getters already give the new values if
    // the receiver asks for them.
    _selectedType = type;
    _selectedSkill = skill;
    notify(_selectedCallback, type, skill);
}

void SudokuSkillSelectLayer::onBack() {
    notify(_backCallback, this);
}

void SudokuSkillSelectLayer::showScroll(bool show, float duration) {
    _menu->showScroll(show, duration);
}

} // namespace tilvaro
