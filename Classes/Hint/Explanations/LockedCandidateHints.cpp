/*
 * Explains how a digit confined to the crossing of a box and a line leaves the rest of one of
 * them. Both techniques hand the same two units to explainLock in opposite roles, so one sequence
 * of steps serves both directions. That sequence lights the locked notes, marks the notes to go,
 * and hides them last.
 */
#include "Hint/Explanations/LockedCandidateHints.h"

#include "Hint/Explanations/Marks.h"
#include "Hint/Explanations/Wording.h"

namespace tilvaro {
namespace {

const std::string& notInRestSentence(SUDOKU_AREA area) {
    switch (area) {
    case SUDOKU_AREA::Row: return texts().getTextOfRowNotContainNum();
    case SUDOKU_AREA::Column: return texts().getTextOfColNotContainNum();
    default: return texts().getTextOfBoxNotContainNum();
    }
}

} // namespace

void LockedCandidatesHint::explainLock(Unit confining, Unit other, int digit, HintStepData& state) {
    const CellSet locked = notedCells(state, digit) & confining.cells() & other.cells();
    const std::string mustContain = withDigit(texts().getTextOfMustContainNum(), digit);
    markNotes(state, eachIn(locked, {digit}), ColorId::Hint);
    for (const Unit unit : {confining, other}) {
        // The steps draw on one shared state, so without this the unit of the previous round would
        // stay selected beside the new one. The last round leaves `other` selected for the steps
        // that follow.
        state.cancelSelectArea();
        state.selectUnit(unit, ColorId::Hint, true);
        addStep(state, {aboutUnit(unit, mustContain), Indent + about(placesName(unit, locked), mustContain)});
    }

    const Targets targets = noted(state, lockedTargets(confining, other, digit));
    markNotes(state, targets, ColorId::Error);
    state.setSelectColor(ColorId::Error);
    addStep(state, {aboutUnit(other, withDigit(notInRestSentence(other.area), digit))});

    hideNotes(state, targets);
    addStep(state, {aboutUnit(other, withDigit(texts().getTextOfExclude(), digit))});
}

void PointingHint::explain(const LockedCandidates& locked, HintStepData& state) {
    addStep(state, {skillName(SudokuSkillType::Pointing)});
    // The confining unit comes first. A 4 that fits a box only in its top row leaves the six cells
    // of that row outside the box.
    explainLock(Unit::box(locked.box), locked.line(), locked.digit, state);
}

void ClaimingHint::explain(const LockedCandidates& locked, HintStepData& state) {
    addStep(state, {skillName(SudokuSkillType::Claiming)});
    explainLock(locked.line(), Unit::box(locked.box), locked.digit, state);
}

} // namespace tilvaro
