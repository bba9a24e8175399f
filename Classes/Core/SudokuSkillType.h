#pragma once

namespace tilvaro {

/// A solving technique. The value indexes the statistics of a solve and is stored as the level of a training game.
enum class SudokuSkillType : int {
    HiddenSingleInBox = 0,
    HiddenSingleInRow = 1,
    HiddenSingleInColumn = 2,
    NakedSingle = 3,

    // Things that a hint can do besides naming a technique.
    SudokuError = 4,
    RandomAnswer = 5,
    ShowAllCandidates = 6,
    EraseCandidates = 7,
    OnlyOneNumber = 8,

    Pointing = 9,
    Claiming = 10,
    NakedPair = 11,
    NakedTriple = 12,
    NakedQuadruple = 13,
    HiddenPair = 14,
    HiddenTriple = 15,
    HiddenQuadruple = 16,

    Fish2 = 17,
    Fish3 = 18,
    Fish4 = 19,
    Fish5 = 20,
    Fish6 = 21,
    Fish7 = 22,
    IncompleteFish2 = 23,
    IncompleteFish3 = 24,
    IncompleteFish4 = 25,
    IncompleteFish5 = 26,
    IncompleteFish6 = 27,
    IncompleteFish7 = 28,
    ExoFinnedFish2 = 29,
    ExoFinnedFish3 = 30,
    ExoFinnedFish4 = 31,
    FrankenFish3 = 39,
    FrankenFish4 = 40,
    FinnedFrankenFish2 = 41,
    FinnedFrankenFish3 = 42,
    FinnedFrankenFish4 = 43,

    Skyscraper = 44,
    Kite = 45,
    TurbotFish = 46,
    EmptyRectangle = 47,

    UniqueRectangle1 = 48,
    UniqueRectangle2 = 49,
    UniqueRectangle3 = 50,
    UniqueRectangle4 = 51,
    UniqueRectangle5 = 52,
    UniqueRectangle6 = 53,
    UniqueLoop1 = 54,
    UniqueLoop2 = 55,
    UniqueLoop3 = 56,
    UniqueLoop4 = 57,
    Bug1 = 58,
    Bug2 = 59,
    Bug3 = 60,
    Bug4 = 61,

    XYWing = 62,
    XYZWing = 63,
    WXYZWing = 64,
    VWXYZWing = 65,
    WWing = 67,
    MWing = 68,
    SWing = 69,
    LWing = 70,
    HWing = 71,

    XYCycle = 72,
    ContinuousNiceLoop = 73,
    UnitForcingChains = 74,
    ContradictionForcingChains = 75,
    NishioForcingChains = 76,
    Alp = 77,
    XChain = 78,
    XYChain = 79,
    Aic = 80,

    // Trying out a cell of two, three, ... eight candidates.
    Ape = 81,
    Ate = 82,
    Aqe = 83,
    Trial5 = 84,
    Trial6 = 85,
    Trial7 = 86,
    Trial8 = 87,

    ColorTrap = 88,
    ColorWrap = 89,
    Test = 94,
};

/// The member of a family that is `steps` sizes larger: `Fish2 + 1` is `Fish3`.
constexpr SudokuSkillType operator+(SudokuSkillType first, int steps) {
    return static_cast<SudokuSkillType>(static_cast<int>(first) + steps);
}

} // namespace tilvaro
