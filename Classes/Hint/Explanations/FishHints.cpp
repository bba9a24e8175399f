/*
 * Explains a fish as its name, the notes of its base and then the notes it rules out. Each hint
 * adds the name step itself and leaves the rest to explainFish. The plain fish works out its
 * targets from the board, while the other two read them from the record.
 */
#include "Hint/Explanations/FishHints.h"

#include "Hint/Explanations/Marks.h"
#include "Hint/Explanations/Wording.h"

namespace tilvaro {
namespace {

constexpr int SmallestFish = 2;
constexpr int LargestNamedFinnedFish = 4;

} // namespace

void FishHintBase::explainFish(const _fish_data_& fish, const Targets& targets, HintStepData& state,
                               CellSet extraBase) {
    // For any other kind of area the hint ends with the name.
    if (fish.area != SUDOKU_AREA::Row && fish.area != SUDOKU_AREA::Column)
        return;

    for (const Candidate note : noted(state, eachIn(fishBase(fish) | extraBase, {fish.digit})))
        spotlightNote(state, note, ColorId::Hint);
    addStep(state);

    markNotes(state, noted(state, targets), ColorId::Error);
    addStep(state);
}

void FishHint::explain(const _fish_data_& fish, HintStepData& state) {
    const SudokuSkillType smallest = fish.isComplete ? SudokuSkillType::Fish2 : SudokuSkillType::IncompleteFish2;
    // Relies on the skills standing in order of size: size 3 is one past the smallest.
    addStep(state, {skillName(smallest + (fish.size - SmallestFish))});

    CellSet possible = notedCells(state, fish.digit);
    for (const Cell cell : AllCells)
        if (boardNumber(cell) == fish.digit)
            possible -= peersOf(cell);
    explainFish(fish, fishTargets(fish, possible), state);
}

void ExoFinnedFishHint::explain(const _fish_data_& fish, HintStepData& state) {
    // Sizes 2 to 4 have names of their own; a size of 5 is shown as unknown.
    const bool named = fish.size >= SmallestFish && fish.size <= LargestNamedFinnedFish;
    addStep(state, {named ? skillName(SudokuSkillType::ExoFinnedFish2 + (fish.size - SmallestFish)) : "unknown"});
    explainFish(fish, listedTargets(fish), state);
}

void FrankenFishHint::explain(const _fish_data_& fish, HintStepData& state) {
    addStep(state, {skillName(fish.skill)});
    explainFish(fish, listedTargets(fish), state, Unit::box(fish.box).cells());
}

} // namespace tilvaro
