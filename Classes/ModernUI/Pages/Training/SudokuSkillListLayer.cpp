/*
 * Lists the techniques as menu rows and starts a training game for the one tapped. The constructor
 * adds the rows in the order of TrainingSkills; Chinese players get a second, English name in
 * each.
 */
#include "ModernUI/Pages/Training/SudokuSkillListLayer.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "Generator/TrainingSkills.h"
#include "ModernUI/Widgets/Style.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/LayerMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

/// Most writing on the techniques is in English, so Chinese players are told those names too.
void addEnglishName(Button& row, SudokuSkillType skill) {
    const Size size = row.getContentSize();
    // A strip along the row's lower edge: a row of 600 x 100 gives an area of 570 x 30, centred at
    // (300, 15).
    const Size area{0.95F * size.width, 0.3F * size.height};
    Label* name = style::addText(row, HintString::getInstance()->getSudokuSkillNameInEnglish(skill), 20,
                                 {205, 205, 205, 162}, {size.width / 2, area.height / 2});
    name->setArea(area);
    name->setAlignment(HAlign::Right);
}

} // namespace

SudokuSkillListLayer::SudokuSkillListLayer(Size size)
    : ButtonColumnPage(size, StringMgr::getInstance()->getTextOfSudokuTrain()) {
    for (const SudokuSkillType skill : TrainingSkills)
        addSkill(skill);
}

void SudokuSkillListLayer::addSkill(SudokuSkillType skill) {
    // onStart is static and the technique is copied, so the row's callback does not depend on this
    // page.
    Button* row = addMenuItem(HintString::getInstance()->getSudokuSkillName(skill), [skill] { onStart(skill); });
    if (PlatformSupport::isChinese())
        addEnglishName(*row, skill);
}

void SudokuSkillListLayer::onStart(SudokuSkillType skill) {
    playClickSound();
    // The technique travels as a plain number, in the argument where ordinary games pass 0.
    LayerMgr::getInstance()->startSudoku(SudokuType::Standard, SudokuDifficulty::Unrated, static_cast<int>(skill),
                                         SudokuGameMode::Training);
}

} // namespace tilvaro
