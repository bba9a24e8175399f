/*
 * Explains patterns of one digit by colour alone, with no sentence after the technique's name.
 * Skyscraper and kite share explainPairs and differ in how their targets are computed and in the
 * width of one blank line. The empty rectangle instead builds up a chain, a link at a time, in
 * alternating colours. Marks are never cleared between steps, so the last picture holds the whole
 * argument.
 */
#include "Hint/Explanations/SingleDigitHints.h"

#include "Hint/Explanations/Marks.h"
#include "Hint/Explanations/Wording.h"

namespace tilvaro {

void LinkedPairsHint::explainPairs(const PatternData& pattern, const Targets& targets, const std::string& targetLine,
                                   HintStepData& state) {
    for (const Cell cell : listedCells(pattern.cellX, pattern.cellY))
        spotlightNote(state, {cell, pattern.digit}, ColorId::Hint);
    addStep(state, {Indent});

    // Filtered once, before any note is hidden, so that the same list serves for marking and for
    // hiding.
    const Targets notes = noted(state, targets);
    markNotes(state, notes, ColorId::Error);
    addStep(state, {targetLine});

    hideNotes(state, notes);
    addStep(state, {Indent});
}

void SkyscraperHint::explain(const PatternData& pattern, HintStepData& state) {
    addStep(state, {skillName(SudokuSkillType::Skyscraper)});
    explainPairs(pattern, skyscraperTargets(pattern), Indent + " ", state);
}

void KiteHint::explain(const PatternData& pattern, HintStepData& state) {
    addStep(state, {skillName(SudokuSkillType::Kite)});
    explainPairs(pattern, kiteTargets(pattern), Indent, state);
}

void EmptyRectangleHint::explain(const _empty_rectangle_data_& rectangle, HintStepData& state) {
    const int digit = rectangle.digit;
    // The record fixes the order: far end, pivot, target.
    const Cell farEnd = patternCell(rectangle, 0);
    const Cell pivot = patternCell(rectangle, 1);
    const Cell target = patternCell(rectangle, 2);
    addStep(state, {skillName(SudokuSkillType::EmptyRectangle)});

    spotlightNote(state, {farEnd, digit}, ColorId::Error);
    addStep(state);

    spotlightNote(state, {pivot, digit}, ColorId::Hint);
    addStep(state);

    // The step through the box needs the far end and the pivot in one row or column, and is left
    // out otherwise.
    if (farEnd.x == pivot.x || farEnd.y == pivot.y) {
        const SUDOKU_AREA link = farEnd.x == pivot.x ? SUDOKU_AREA::Column : SUDOKU_AREA::Row;
        for (const Cell cell : notedCells(state, digit) & Unit::box(rectangle.box).cells()) {
            // With the link in column 2 and the pivot in row 5, a true pivot rules out the box's
            // notes in row 5. If the target is in column 8, the box's notes there take the hint
            // colour. A cell on both lines counts as ruled out, since this test comes first.
            if (Unit::through(pivot, crossing(link)).contains(cell))
                spotlightNote(state, {cell, digit}, ColorId::Error);
            else if (Unit::through(target, link).contains(cell))
                spotlightNote(state, {cell, digit}, ColorId::Hint);
        }
        addStep(state);
    }

    state[target].setHighLight(true);
    strikeNote(state, {target, digit});
    addStep(state);
}

} // namespace tilvaro
