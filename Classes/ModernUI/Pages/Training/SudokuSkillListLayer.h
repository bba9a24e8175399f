#pragma once

#include "Core/SudokuSkillType.h"
#include "Toolkit/ILayer.h"

#include <span>

namespace engine {
class Button;
class ScrollView;
} // namespace engine

namespace tilvaro {

/// The techniques that can be trained, a button each.
class SudokuSkillListLayer : public ILayer {
public:
    static SudokuSkillListLayer* createLayer(engine::Size size) { return engine::make<SudokuSkillListLayer>(size); }
    explicit SudokuSkillListLayer(engine::Size size);

    /// From the top of the list down.
    static std::span<const SudokuSkillType> skills();

    std::string getTitle() const override;
    TOP_RIGHT_BUTTON_TYPE getTopRightButtonType() const override { return TOP_RIGHT_BUTTON_TYPE::Share; }
    int getLayerOpacity() const override { return FaintBackground; }

private:
    void addSkill(SudokuSkillType skill);
    void repositionAllItems();
    static void onStart(SudokuSkillType skill);

    engine::ScrollView* _list;
    std::vector<engine::Button*> _rows;
};

} // namespace tilvaro
