/*
 * Builds texts and simple graphics that do not depend on a look. The explanation of a difficulty
 * comes from a table of techniques, filtered by the lowest difficulty that may need them. A frame
 * is put together from four bars and rendered into one picture, while a button's outline consists
 * of coloured copies of its title.
 */
#include "Toolkit/UIBase.h"

#include "Core/SudokuSkillType.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Widgets/Button.h"

namespace tilvaro {

using namespace engine;

namespace {

// Groups follow the order of the list, not of difficulty, so a difficulty can occur twice. For
// Hard, both Expert groups are skipped and `XChain` comes right after the wings of the first Hard
// group.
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

} // namespace

// Groups add up: Medium gives the description, the 4 techniques from Easy and the 8 from Medium,
// 13 paragraphs in all. A difficulty ranked above Expert gets the description alone.
std::vector<std::string> UIBase::getDifficultyInfo(SudokuType type, SudokuGameMode mode, SudokuDifficulty difficulty) {
    if (type != SudokuType::Standard || mode != SudokuGameMode::Practise)
        return {};
    std::vector<std::string> paragraphs{StringMgr::getInstance()->getTextOfDifficultyDesc(difficulty)};
    for (const auto& [from, techniques] : techniqueGroups())
        if (from <= difficulty && difficulty <= SudokuDifficulty::Expert)
            for (const SudokuSkillType technique : techniques)
                paragraphs.push_back("● " + HintString::getInstance()->getSudokuSkillName(technique));
    return paragraphs;
}

Sprite* UIBase::createFrameBorder(Size size, float thickness) {
    // Rounded down to whole units, so the sprite can be slightly smaller than asked: 10.7 by 20.2
    // becomes 10 by 20.
    const auto [width, height] = Size{std::floor(size.width), std::floor(size.height)};
    auto* frame = make<Node>();
    // The bars lie inside the size and overlap at the corners. For 10 by 20 with thickness 2, the
    // top bar starts at y 18 and the right one at x 8.
    for (const Rect& side : {Rect{0, 0, width, thickness}, Rect{0, height - thickness, width, thickness},
                             Rect{0, 0, thickness, height}, Rect{width - thickness, 0, thickness, height}}) {
        auto* bar = frame->add<Sprite>(textures::white());
        bar->setContentSize(side.size);
        bar->setPosition(side.center());
    }
    // Rendering into one target gives the caller a single sprite to place instead of a tree of
    // four.
    auto* target = make<RenderTarget>(Size{width, height});
    target->render(*frame);
    return target->makeSprite();
}

void UIBase::beautifyButton(Button& button) {
    constexpr Color OutlineColor{0, 191, 166};
    constexpr float OutlineWidth = 1.6F;
    // The child order that keeps the copies beneath the title's text; on top, they would cover it.
    constexpr int BehindTitle = -100;

    Label& title = button.title();
    // Makes eight copies around the title, skipping the centre. Those at the sides are 1.6 away
    // and those at the corners about 2.3. The copies keep the text of this moment, so a later
    // change of title leaves the old outline behind, and a second call adds eight more.
    for (const int x : {-1, 0, 1}) {
        for (const int y : {-1, 0, 1}) {
            if (x == 0 && y == 0)
                continue;
            auto* copy = make<Label>(title.getText(), title.getFontName(), title.getFontSize());
            copy->setTextColor(OutlineColor);
            copy->setPosition(title.getContentSize().center() + Vec2{x, y} * OutlineWidth);
            title.addChild(copy, BehindTitle);
        }
    }
}

} // namespace tilvaro
