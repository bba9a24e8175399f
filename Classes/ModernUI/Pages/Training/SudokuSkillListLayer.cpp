#include "ModernUI/Pages/Training/SudokuSkillListLayer.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "Generator/TrainingSkills.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/PageLayout.h"
#include "ModernUI/Widgets/Style.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size RowSize{564, 88};
constexpr float RowPitch = 120;

/// Most writing on the techniques is in English, so Chinese players are told those names too.
void addEnglishName(Button& row, SudokuSkillType skill) {
    constexpr Size Area{0.95F * RowSize.width, 0.3F * RowSize.height};
    Label* name = style::addText(row, HintString::getInstance()->getSudokuSkillNameInEnglish(skill), 20,
                                 {205, 205, 205, 162}, {RowSize.width / 2, Area.height / 2});
    name->setArea(Area);
    name->setAlignment(HAlign::Right);
}

} // namespace

SudokuSkillListLayer::SudokuSkillListLayer(Size size)
    : TitledPage(size, StringMgr::getInstance()->getTextOfSudokuTrain()), _list(addPageList(*this, size)) {
    for (const SudokuSkillType skill : TrainingSkills)
        addSkill(skill);
    repositionAllItems();
}

void SudokuSkillListLayer::addSkill(SudokuSkillType skill) {
    Button* row = ModernUIBase::createModernButton(HintString::getInstance()->getSudokuSkillName(skill), RowSize);
    row->setClickCallback([skill](Node*) { onStart(skill); });
    if (PlatformSupport::isChinese())
        addEnglishName(*row, skill);
    _list->addChild(row);
    _rows.push_back(row);
}

void SudokuSkillListLayer::repositionAllItems() {
    const float width = _list->getContentSize().width;
    _list->setInnerSize({width, RowPitch * static_cast<float>(_rows.size())});
    Vec2 center{width / 2, _list->getInnerSize().height - RowPitch / 2};
    for (Button* row : _rows) {
        row->setPosition(center);
        center.y -= RowPitch;
    }
}

void SudokuSkillListLayer::onStart(SudokuSkillType skill) {
    playClickSound();
    LayerMgr::getInstance()->startSudoku(SudokuType::Standard, SudokuDifficulty::Unrated, static_cast<int>(skill),
                                         SudokuGameMode::Training);
}

} // namespace tilvaro
