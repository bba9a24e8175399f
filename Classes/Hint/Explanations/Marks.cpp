/*
 * Draws on the cells of a HintStepData, the picture that the steps of an explanation show. A call
 * changes just the attributes it sets, so marks add up from one call to the next. That is why a
 * note can be marked, then hidden, and still leave its coloured ground. The two queries read the
 * same picture, so what they return depends on what has been hidden by then.
 */
#include "Hint/Explanations/Marks.h"

namespace tilvaro {

CellSet notedCells(const HintStepData& state, int digit) {
    return cellsWhere([&](Cell cell) { return state[cell].getNotes().contains(digit); });
}

// The list is taken by value and thinned in place, so the caller's own list stays whole.
Targets noted(const HintStepData& state, Targets candidates) {
    std::erase_if(candidates, [&state](Candidate note) { return !state[note.cell].getNotes().contains(note.digit); });
    return candidates;
}

void showNumber(HintStepData& state, Candidate candidate) {
    ItemStateData& item = state[candidate.cell];
    item.setSingleMode();
    item.setNumberShow(candidate.digit, true);
    item.setNumberColor(candidate.digit, ColorId::Hint);
}

void showNotes(HintStepData& state, Cell cell, DigitSet notes) {
    state[cell].setMultiMode();
    // All nine digits are set, not just the given ones, so that older notes go out: for {2,7} the
    // other seven are hidden.
    for (const int digit : DigitSet::all()) {
        state[cell].setNoteShow(digit, notes.contains(digit));
        state[cell].setNoteColor(digit, ColorId::Hint);
    }
}

// Unlike showNumber, this neither shows the digit nor switches the cell's mode, so it suits a cell
// that already shows its number.
void markNumber(HintStepData& state, Candidate candidate, ColorId color) {
    ItemStateData& item = state[candidate.cell];
    item.setNumberColor(candidate.digit, ColorId::White);
    item.setNumberBase(NumberBase::Marked);
    item.setNumberBaseColor(color);
}

void markNote(HintStepData& state, Candidate candidate, ColorId color) {
    ItemStateData& item = state[candidate.cell];
    item.setNoteColor(candidate.digit, ColorId::White);
    item.setNoteBaseShow(candidate.digit, true);
    item.setNoteBaseColor(candidate.digit, color);
}

void markNotes(HintStepData& state, const Targets& candidates, ColorId color) {
    for (const Candidate candidate : candidates)
        markNote(state, candidate, color);
}

void spotlightNote(HintStepData& state, Candidate candidate, ColorId color) {
    state[candidate.cell].setHighLight(true);
    markNote(state, candidate, color);
}

void hideNotes(HintStepData& state, const Targets& candidates) {
    for (const auto [cell, digit] : candidates)
        state[cell].setNoteShow(digit, false);
}

void strikeNote(HintStepData& state, Candidate candidate) {
    ItemStateData& item = state[candidate.cell];
    item.setNoteShow(candidate.digit, false);
    // Switched on here, because no earlier mark is needed; hideNotes leaves the ground as it finds
    // it.
    item.setNoteBaseShow(candidate.digit, true);
    item.setNoteBaseColor(candidate.digit, ColorId::Error);
}

void presentAnswer(HintStepData& state, Candidate single) {
    showNumber(state, single);
    state[single.cell].setHighLight(true);
    state[single.cell].setCurItem(true);
    for (const Unit unit : unitsOf(single.cell))
        state.setLabelColor(unit, ColorId::Hint);
}

} // namespace tilvaro
