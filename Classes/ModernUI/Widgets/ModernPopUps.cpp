#include "Core/SudokuSkillType.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "ModernUI/Widgets/DialogLayerModern.h"
#include "ModernUI/Widgets/MessageBoxInPage.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/TipLayerModern.h"
#include "Toolkit/Callback.h"

#include <limits>

namespace tilvaro {

using namespace engine;

namespace {

struct TechniqueGroup {
    SudokuDifficulty from;
    std::vector<SudokuSkillType> techniques;
};

/// The techniques in the order in which they are listed, with the lowest difficulty that may need them.
std::vector<TechniqueGroup> techniqueGroups() {
    using enum SudokuSkillType;
    using enum SudokuDifficulty;
    // clang-format off
    return {
        {Easy,   {NakedSingle, HiddenSingleInRow, HiddenSingleInColumn, HiddenSingleInBox}},
        {Medium, {Pointing, Claiming, NakedPair, NakedTriple, NakedQuadruple, HiddenPair, HiddenTriple, HiddenQuadruple}},
        {Hard,   {Fish2, Fish3, Fish4, Fish5, IncompleteFish2, IncompleteFish3, IncompleteFish4, IncompleteFish5,
                  ExoFinnedFish2, ExoFinnedFish3, ExoFinnedFish4, FrankenFish3, FrankenFish4,
                  Kite, Skyscraper, Alp, EmptyRectangle,
                  UniqueRectangle1, UniqueRectangle2, UniqueRectangle3, UniqueRectangle4, UniqueRectangle5,
                  UniqueRectangle6, UniqueLoop1, UniqueLoop2, UniqueLoop3, UniqueLoop4, Bug1, Bug2, Bug3, Bug4,
                  XYWing, XYZWing, WXYZWing, VWXYZWing}},
        {Expert, {WWing, MWing, SWing, LWing, HWing}},
        {Hard,   {XChain}},
        {Expert, {XYChain, XYCycle, ContinuousNiceLoop, UnitForcingChains, ContradictionForcingChains,
                  NishioForcingChains, Aic, Ape, Ate, Aqe}},
    };
    // clang-format on
}

NodeCallback thenClose(NodeCallback callback) {
    return [callback = std::move(callback)](Node* dialog) {
        notify(callback, dialog);
        dialog->removeFromParent();
    };
}

} // namespace

void ModernUIBase::showDialog(const std::string& title, const std::string& content, NodeCallback onOK,
                              NodeCallback onCancel) {
    auto* dialog = stage().getRunningScene()->add<DialogLayerModern>();
    dialog->setTitle(title);
    dialog->setContent(content);
    dialog->setCallbackInterface(thenClose(std::move(onOK)), thenClose(std::move(onCancel)));
}

void ModernUIBase::showDifficultyInfo(SudokuType type, SudokuGameMode mode, SudokuDifficulty difficulty) {
    if (type != SudokuType::Standard || mode != SudokuGameMode::Practise)
        return;

    auto* box = stage().getRunningScene()->add<MessageBoxInPage>();
    box->addText(StringMgr::getInstance()->getTextOfDifficultyDesc(difficulty));
    for (const auto& [from, techniques] : techniqueGroups())
        if (from <= difficulty && difficulty <= SudokuDifficulty::Expert)
            for (const SudokuSkillType technique : techniques)
                box->addText("● " + HintString::getInstance()->getSudokuSkillName(technique));
    box->showPage();
}

void ModernUIBase::showTips(const std::string& text, Node* parent, float heightRatio) {
    auto* tip = TipLayerModern::create();
    parent->addChild(tip, std::numeric_limits<int>::max());
    tip->setBasePosition(parent->getContentSize().at({0.5, heightRatio}));
    tip->showTips(text);
}

void ModernUIBase::showClipboardTips(bool copied, Node* parent) {
    // The confirmation is the same in every language.
    showTips(copied ? "Copied to clipboard." : StringMgr::getInstance()->getTextOfTipUnknowError(), parent, 0.55F);
}

} // namespace tilvaro
