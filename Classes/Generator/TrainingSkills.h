#pragma once

#include "Core/SudokuSkillType.h"

#include <array>

namespace tilvaro {

/// The techniques that players can train, in the order in which they are offered.
inline constexpr auto TrainingSkills = [] {
    using enum SudokuSkillType;
    // clang-format off
    return std::array{
        NakedSingle, HiddenSingleInRow, HiddenSingleInColumn, HiddenSingleInBox,
        Pointing, Claiming,
        NakedPair, NakedTriple, NakedQuadruple, HiddenPair, HiddenTriple, HiddenQuadruple,
        Fish2, Fish3, Fish4, ExoFinnedFish2, ExoFinnedFish3, ExoFinnedFish4, FrankenFish3, FrankenFish4,
        Skyscraper, Kite, Alp, EmptyRectangle,
        UniqueRectangle1, UniqueRectangle2, UniqueRectangle3, UniqueRectangle4, UniqueRectangle5, UniqueRectangle6,
        UniqueLoop1, UniqueLoop2, UniqueLoop3, UniqueLoop4,
        Bug1, Bug2, Bug3, Bug4,
        XYWing, XYZWing, WXYZWing, WWing, MWing, SWing, LWing, HWing,
        XChain, XYChain, ContinuousNiceLoop,
    };
    // clang-format on
}();

} // namespace tilvaro
