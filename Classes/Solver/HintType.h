#pragma once

namespace tilvaro {

/// The kind of a hint. Result records name the kind of hint that explains them.
enum class HINT_TYPE : int {
    None = 0,
    RandomAnswer = 1,
    Error = 2,
    EraseCandidates = 4,
    OnlyOneCandidate = 5,
    OnlyOneCandidateInRow = 6,
    OnlyOneCandidateInCol = 7,
    OnlyOneCandidateInBox = 8,
    AllNotes = 9,
    NakedSingle = 10,
    HiddenSingleInBox = 11,
    HiddenSingleInRow = 12,
    HiddenSingleInCol = 13,
    Pointing = 14,
    Claiming = 15,
    NakedPair = 16,
    NakedTriple = 17,
    NakedQuadruple = 18,
    HiddenPair = 19,
    HiddenTriple = 20,
    HiddenQuadruple = 21,
    Fish = 22,
    ExoFinnedFish = 23,
    FrankenFish = 24,
    Skyscraper = 25,
    Kite = 26,
    Alp = 27,
    EmptyRectangle = 29,
    UniqueRectangle1 = 30,
    UniqueRectangle2 = 31,
    UniqueRectangle3 = 32,
    UniqueRectangle4 = 33,
    UniqueRectangle5 = 34,
    UniqueRectangle6 = 35,
    UniqueLoop1 = 36,
    UniqueLoop2 = 37,
    UniqueLoop3 = 38,
    UniqueLoop4 = 39,
    Bug1 = 40,
    Bug2 = 41,
    Bug3 = 42,
    Bug4 = 43,
    XYWing = 44,
    XYZWing = 45,
    WXYZWing = 46,
    XChain = 47,
    Aic = 48,
};

/// The member of a family that comes `steps` later: `NakedPair + 1` is `NakedTriple`.
constexpr HINT_TYPE operator+(HINT_TYPE first, int steps) {
    return static_cast<HINT_TYPE>(static_cast<int>(first) + steps);
}

} // namespace tilvaro
