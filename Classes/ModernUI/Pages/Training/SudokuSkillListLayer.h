#pragma once

#include "Core/SudokuSkillType.h"
#include "ModernUI/Pages/TitledPage.h"

namespace engine {
class Button;
class ScrollView;
} // namespace engine

namespace tilvaro {

/// The techniques that can be trained, a button each.
class SudokuSkillListLayer : public TitledPage {
public:
    static SudokuSkillListLayer* createLayer(engine::Size size) { return engine::make<SudokuSkillListLayer>(size); }
    explicit SudokuSkillListLayer(engine::Size size);

private:
    void addSkill(SudokuSkillType skill);
    void repositionAllItems();
    static void onStart(SudokuSkillType skill);

    engine::ScrollView* _list;
    std::vector<engine::Button*> _rows;
};

} // namespace tilvaro
