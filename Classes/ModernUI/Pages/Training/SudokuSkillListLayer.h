#pragma once

#include "Core/SudokuSkillType.h"
#include "ModernUI/Pages/ButtonColumnPage.h"

namespace tilvaro {

/// The techniques that can be trained, a button each.
class SudokuSkillListLayer : public ButtonColumnPage {
public:
    static SudokuSkillListLayer* createLayer(engine::Size size) { return engine::make<SudokuSkillListLayer>(size); }
    explicit SudokuSkillListLayer(engine::Size size);

private:
    void addSkill(SudokuSkillType skill);
    static void onStart(SudokuSkillType skill);
};

} // namespace tilvaro
