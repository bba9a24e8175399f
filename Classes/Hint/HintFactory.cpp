/*
 * Turns a hint type into a new hint object of the class that explains it. The link is a constant
 * table whose rows each cover a run of types; `createHint` takes the first row that fits and has
 * it build the object. It adds no cells or data: `HintFinder::makeHint` does that next.
 */
#include "Hint/Explanations/ChainHints.h"
#include "Hint/Explanations/FishHints.h"
#include "Hint/Explanations/HiddenSingleHints.h"
#include "Hint/Explanations/LockedCandidateHints.h"
#include "Hint/Explanations/SimpleHints.h"
#include "Hint/Explanations/SingleCandidateHints.h"
#include "Hint/Explanations/SingleDigitHints.h"
#include "Hint/Explanations/SubsetHints.h"
#include "Hint/Explanations/ThreeStepHints.h"

namespace tilvaro {
namespace {

// Both ends of the range count. The plain function pointer gives rows for different classes one
// type, so they can share an array.
struct Maker {
    HINT_TYPE first;
    HINT_TYPE last;
    std::unique_ptr<IHint> (*make)();
};

// With `last` left out, the range shrinks to `first` alone, which holds as long as `None` does not
// order above it.
template <class Class>
constexpr Maker maker(HINT_TYPE first, HINT_TYPE last = HINT_TYPE::None) {
    return {first, std::max(first, last), []() -> std::unique_ptr<IHint> { return std::make_unique<Class>(); }};
}

// A range takes in every value between its ends, so the order of HINT_TYPE matters: a type added
// between `NakedPair` and `NakedQuadruple` would go to `NakedNumSetHint`.
constexpr std::array Makers{
    maker<RandomHint>(HINT_TYPE::RandomAnswer),
    maker<ErrorHint>(HINT_TYPE::Error),
    maker<EraseCandidates>(HINT_TYPE::EraseCandidates),
    maker<UnitContainOnlyOneCandidatesHint>(HINT_TYPE::OnlyOneCandidate),
    maker<OnlyOneCandidatesInRowHint>(HINT_TYPE::OnlyOneCandidateInRow),
    maker<OnlyOneCandidatesInColHint>(HINT_TYPE::OnlyOneCandidateInCol),
    maker<OnlyOneCandidatesInBoxHint>(HINT_TYPE::OnlyOneCandidateInBox),
    maker<AllNotesHint>(HINT_TYPE::AllNotes),
    maker<NakedSingleHint>(HINT_TYPE::NakedSingle),
    maker<HiddenSingleInBox>(HINT_TYPE::HiddenSingleInBox),
    maker<HiddenSingleInRow>(HINT_TYPE::HiddenSingleInRow),
    maker<HiddenSingleInCol>(HINT_TYPE::HiddenSingleInCol),
    maker<PointingHint>(HINT_TYPE::Pointing),
    maker<ClaimingHint>(HINT_TYPE::Claiming),
    maker<NakedNumSetHint>(HINT_TYPE::NakedPair, HINT_TYPE::NakedQuadruple),
    maker<HiddenNumSetHint>(HINT_TYPE::HiddenPair, HINT_TYPE::HiddenQuadruple),
    maker<FishHint>(HINT_TYPE::Fish),
    maker<ExoFinnedFishHint>(HINT_TYPE::ExoFinnedFish),
    maker<FrankenFishHint>(HINT_TYPE::FrankenFish),
    maker<SkyscraperHint>(HINT_TYPE::Skyscraper),
    maker<KiteHint>(HINT_TYPE::Kite),
    maker<ALPHint>(HINT_TYPE::Alp),
    maker<EmptyRectangleHint>(HINT_TYPE::EmptyRectangle),
    maker<UniqueRectangleHint>(HINT_TYPE::UniqueRectangle1, HINT_TYPE::UniqueRectangle6),
    maker<UniqueLoopHint>(HINT_TYPE::UniqueLoop1, HINT_TYPE::UniqueLoop4),
    maker<BugHint>(HINT_TYPE::Bug1, HINT_TYPE::Bug4),
    maker<WingHint>(HINT_TYPE::XYWing, HINT_TYPE::WXYZWing),
    maker<XChainHint>(HINT_TYPE::XChain),
    maker<AicHint>(HINT_TYPE::Aic),
};

} // namespace

std::unique_ptr<IHint> IHint::createHint(HINT_TYPE type) {
    for (const Maker& entry : Makers) {
        if (entry.first <= type && type <= entry.last) {
            auto hint = entry.make();
            // One class can serve several types, so the object has to be told which it is.
            hint->setHintType(type);
            return hint;
        }
    }
    // A type without a row ends here, so callers have to test for null.
    return nullptr;
}

} // namespace tilvaro
