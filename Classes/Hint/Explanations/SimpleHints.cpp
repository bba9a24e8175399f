/*
 * Builds the explanations that follow from the board or the answer alone: one answer, the wrong
 * cells, all candidates, or the notes that a placed digit rules out. Each opens with a step that
 * names the hint on the untouched board, then changes the state and adds a step for what has
 * changed. The erasing hint repeats a pair of steps, mark and hide, for the units of the placed
 * digit.
 */
#include "Hint/Explanations/SimpleHints.h"

#include "Hint/Explanations/Marks.h"
#include "Hint/Explanations/Wording.h"

namespace tilvaro {
namespace {

void pointOut(HintStepData& state, Cell cell, ColorId color) {
    state[cell].setHighLight(true);
    state.setColColor(cell.x, color);
    state.setRowColor(cell.y, color);
}

} // namespace

void RandomHint::explain(const Candidate& answer, HintStepData& state) {
    addStep(state, {skillName(SudokuSkillType::RandomAnswer)});

    showNumber(state, answer);
    pointOut(state, answer.cell, ColorId::Hint);
    addStep(state, {Bullet + equation(answer)});
}

void ErrorHint::explain(const CellSet& wrongCells, HintStepData& state) {
    addStep(state, {skillName(SudokuSkillType::SudokuError)});

    std::string line;
    for (const Cell cell : wrongCells) {
        // The separator goes before every cell but the first, so two cells read as bullet, name,
        // separator, bullet, name.
        line += (line.empty() ? "" : texts().getTextOfListSeparator()) + Bullet + cellName(cell);
        // A cell that is empty on the board is still named in the line, but has no digit to colour
        // and is not pointed out.
        if (const int digit = boardNumber(cell); digit != 0) {
            state[cell].setNumberColor(digit, ColorId::Error);
            pointOut(state, cell, ColorId::Error);
        }
    }
    if (line.empty())
        addStep(state);
    else
        addStep(state, {line});
}

void AllNotesHint::explain(const CandidateGrid& candidates, HintStepData& state) {
    addStep(state, {skillName(SudokuSkillType::ShowAllCandidates)});

    // Cells without candidates are passed over and keep the look that the board gave them.
    for (const Cell cell : AllCells)
        if (const DigitSet digits = candidatesOf(at(candidates, cell)); !digits.empty())
            showNotes(state, cell, digits);
    addStep(state, {Bullet + texts().getTextOfNeedShowAllCandidates()});
}

void EraseCandidates::explain(const Candidate& placed, HintStepData& state) {
    addStep(state, {skillName(SudokuSkillType::EraseCandidates)});

    markNumber(state, placed, ColorId::Hint);
    for (const Unit unit : unitsOf(placed.cell)) {
        // Looked up afresh for each unit. A note where the row meets the box is hidden with
        // whichever comes first, and does not count again for the other. A unit with nothing left
        // to strike adds no step.
        const Targets wrongNotes = noted(state, eachIn(unit.cells(), {placed.digit}));
        if (wrongNotes.empty())
            continue;
        markNotes(state, wrongNotes, ColorId::Error);
        state.selectUnit(unit, ColorId::Error, true);
        addStep(state, {aboutUnit(unit, noRepeatSentence(unit.area))});

        hideNotes(state, wrongNotes);
        addStep(state, {Indent + withDigit(texts().getTextOfExclude(), placed.digit)});
        // Clears the selection before the next unit makes its own.
        state.cancelSelectArea();
    }
}

} // namespace tilvaro
