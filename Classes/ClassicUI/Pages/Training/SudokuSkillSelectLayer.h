#pragma once

#include "ClassicUI/Widgets/IPage.h"
#include "Core/Names.h"
#include "Core/SudokuSkillType.h"

#include <functional>

namespace tilvaro {

class MenuListEx;

/// A classic page that lists the four kinds of single, a mixed test that is still to come, and a way back. A technique
/// asks for a training game in it.
class SudokuSkillSelectLayer : public IPage {
public:
    using SelectedCallback = std::function<void(SudokuType, SudokuSkillType)>;

    static constexpr float RowHeight = 100;

    static SudokuSkillSelectLayer* create(engine::Size size) { return engine::create<SudokuSkillSelectLayer>(size); }

    virtual bool init(engine::Size size);

    void setCallbackInterface(engine::NodeCallback back, SelectedCallback selected);
    /// Remembers the choice and passes it on.
    void onSelected(SudokuType type, SudokuSkillType skill);
    void backToMainMenu() { onBack(); }
    void showScroll(bool show, float duration);

    void onTopMenu(bool& /*handled*/) override { onBack(); }
    /// A swipe from either edge goes back.
    void onSideSlided(SideSlideDirection /*direction*/) override { onBack(); }

    MenuListEx* getMenu() const { return _menu; }
    SudokuType getSelectedType() const { return _selectedType; }
    SudokuSkillType getSelectedSkill() const { return _selectedSkill; }

private:
    void initMenu();
    void onBack();

    engine::Size _size;
    MenuListEx* _menu = nullptr;
    engine::NodeCallback _backCallback;
    SelectedCallback _selectedCallback;
    SudokuType _selectedType = SudokuType::Standard;
    SudokuSkillType _selectedSkill = SudokuSkillType::HiddenSingleInBox;
};

} // namespace tilvaro
