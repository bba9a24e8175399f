/*
 * Explains singles that are found from one cell. One explanation starts from a note that is
 * already the last of its cell or unit, and turns it into the number. The other shows the answer,
 * goes back to all nine digits, and strikes the digits of one unit after another until the answer
 * is left. Both work on a single state, and the number must be shown again at the end because the
 * cell displays notes until then.
 */
#include "Hint/Explanations/SingleCandidateHints.h"

#include "Hint/Explanations/Marks.h"
#include "Hint/Explanations/Wording.h"

namespace tilvaro {
namespace {

/// "   C1R9 = {2,7}".
std::string notesLine(const HintStepData& state, Cell cell) {
    // Reads the notes as the picture shows them at this moment, so the line must be built after
    // the notes are struck, not before.
    const DigitSet notes = state[cell].getNotes();
    std::vector<int> digits;
    for (const int digit : notes)
        digits.push_back(digit);
    return Indent + cellName(cell) + " = {" + IHint::numList2String(digits) + "}";
}

} // namespace

void LastNoteHint::explain(const Candidate& single, HintStepData& state) {
    const std::string name = skillName(SudokuSkillType::OnlyOneNumber);
    const std::string digit = std::to_string(single.digit);
    addStep(state, {name});

    state[single.cell].setCurItem(true);
    markNote(state, single, ColorId::Hint);
    if (_area == SUDOKU_AREA::None) {
        addStep(state, {Bullet + about(cellName(single.cell), digit)});
    } else {
        const Unit unit = Unit::through(single.cell, _area);
        state.selectUnitAndIndex(unit, ColorId::Hint, true);
        addStep(state, {aboutUnit(unit, name), Indent + digit});
    }

    // The ground belongs to the note, and showNumber does not clear it.
    state[single.cell].setNoteBaseShow(single.digit, false);
    showNumber(state, single);
    addStep(state, {Bullet + equation(single)});
}

void NakedSingleHint::explain(const Candidate& single, HintStepData& state) {
    const Cell cell = single.cell;
    presentAnswer(state, single);
    addStep(state, {about(skillName(SudokuSkillType::NakedSingle), equation(single))});

    // Turns the cell that has just shown its answer back into one with notes 1 to 9, whatever the
    // player had noted there.
    showNotes(state, cell, DigitSet::all());
    addStep(state, {Bullet + about(cellName(cell), texts().getTextOfProbableNum()), notesLine(state, cell)});

    for (const Unit unit : unitsOf(cell))
        strikeDigitsOf(unit, cell, state);

    resetSudokuState(state);
    // The cell has been in notes mode since showNotes; this returns it to a single number.
    presentAnswer(state, single);
    addStep(state, {Bullet + equation(single)});
}

void NakedSingleHint::strikeDigitsOf(Unit unit, Cell cell, HintStepData& state) {
    // A copy from before the marks, from which the peers get their former look back at the end.
    const HintStepData unmarked = state;
    CellSet peers;
    for (const Cell peer : unit.cells()) {
        // A digit struck by an earlier unit no longer shows and is skipped. If the first unit
        // holds 1, 4 and 7 and the next holds 4 and 9, the second one strikes just the 9. The cell
        // itself, being empty, has number 0.
        if (const int digit = boardNumber(peer); digit != 0 && state[cell].isNoteShow(digit)) {
            markNumber(state, {peer, digit}, ColorId::Hint);
            markNote(state, {cell, digit}, ColorId::Error);
            peers.insert(peer);
        }
    }
    // A unit that adds nothing new gets no steps, and nothing has been marked that would need
    // undoing.
    if (peers.empty())
        return;

    resetSudokuState(state);
    state.selectUnitAndIndex(unit, ColorId::Error, true);
    addStep(state, {aboutUnit(unit, noRepeatSentence(unit.area))});

    for (const Cell peer : peers) {
        state[cell].setNoteShow(boardNumber(peer), false);
        state[cell].setNoteBaseShow(boardNumber(peer), false);
    }
    addStep(state, {notesLine(state, cell)});

    // Only the peers are restored: the cell must keep its struck notes for the next unit.
    for (const Cell peer : peers)
        state[peer] = unmarked[peer];
}

} // namespace tilvaro
