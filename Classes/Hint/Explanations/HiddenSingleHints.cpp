/*
 * Explains a hidden single by elimination. It presents the answer, puts the digit into each open
 * cell of the unit, strikes cells with the help of crossing units that already hold the digit, and
 * ends with the place that is left. The members _single, _unit and _open are set at the start of
 * explain and carry the state between the stages; _open shrinks with each elimination, and the
 * texts are worded from it.
 */
#include "Hint/Explanations/HiddenSingleHints.h"

#include "Hint/Explanations/Marks.h"
#include "Hint/Explanations/Wording.h"

namespace tilvaro {
namespace {

/// What sets the three kinds of unit apart.
struct Plan {
    SudokuSkillType skill;
    std::string question;
    std::array<SUDOKU_AREA, 2> crossings; ///< the kinds of unit that rule places out, in their turn
};

Plan planFor(SUDOKU_AREA area) {
    using enum SUDOKU_AREA;
    switch (area) {
    // Boxes come before the crossing lines for a row or column: a box can strike up to three cells
    // of the line in one go, a crossing line only one.
    case Row: return {SudokuSkillType::HiddenSingleInRow, texts().getTextOfEachUnitInRowMightBeNum(), {Box, Column}};
    case Column: return {SudokuSkillType::HiddenSingleInColumn, texts().getTextOfEachUnitInColMightBeNum(), {Box, Row}};
    default: return {SudokuSkillType::HiddenSingleInBox, texts().getTextOfEachUnitInBoxMightBeNum(), {Column, Row}};
    }
}

/// Like `withDigit`, but a sentence without the placeholder stays as it is.
std::string mentioning(const std::string& sentence, int digit) {
    const std::string filled = withDigit(sentence, digit);
    return filled.empty() ? sentence : filled;
}

} // namespace

void HiddenSingleHint::explain(const Candidate& single, HintStepData& state) {
    const Plan plan = planFor(_unit.area);
    _single = single;
    // Until here only the kind of the unit matters; now it becomes the one unit of that kind that
    // holds the answer.
    _unit = Unit::through(single.cell, _unit.area);
    _open = _unit.cells() & cellsWhere([this](Cell cell) { return boardNumber(cell) == 0; });

    presentAnswer(state, single);
    state.setSelectColor(ColorId::Hint);
    addStep(state, {about(skillName(plan.skill), equation(single))});

    showPlaces(state);
    addStep(state, {aboutUnit(_unit, mentioning(plan.question, single.digit)), Indent + openPlaces()});

    // Offers all nine units of each kind. ruleOutWith itself passes over those that have nothing
    // to add, so the number of steps depends on the board.
    for (const SUDOKU_AREA area : plan.crossings)
        for (int index = 0; index < GridSize; ++index)
            ruleOutWith({area, index}, state);

    conclude(state);
}

void HiddenSingleHint::showPlaces(HintStepData& state) {
    state[_single.cell].setCurItem(false);
    if (!keepsRowLabels())
        resetSudokuState(state);
    state.selectUnitAndIndex(_unit, ColorId::Hint, true);
    for (const Cell cell : _open) {
        state[cell].setHighLight(true);
        showNumber(state, {cell, _single.digit});
        if (keepsRowLabels())
            state.setRowColor(cell.y, ColorId::Hint);
    }
}

void HiddenSingleHint::ruleOutWith(Unit crossing, HintStepData& state) {
    const int digit = _single.digit;
    const CellSet places = _open & crossing.cells();
    // A unit is of no use when earlier ones have struck its cells already. One that runs through
    // the answer cell is left out too, since striking its places would remove the answer.
    if (places.empty() || crossing.contains(_single.cell))
        return;
    const CellSet holders = crossing.cells() & cellsWhere([&](Cell cell) { return boardNumber(cell) == digit; });
    if (holders.empty())
        return;

    const auto restRowLabels = [&] {
        for (const Cell cell : places)
            state.setRowColor(cell.y, ColorId::Given);
    };
    // While row labels are kept there is no full reset, so the selection, the box colour and the
    // labels are put back one by one.
    if (keepsRowLabels()) {
        state.cancelSelectArea();
        state.setBoxColor(0, ColorId::Given);
        restRowLabels();
    } else {
        resetSudokuState(state);
    }
    state.selectUnitAndIndex(crossing, ColorId::Error, true);
    markNumber(state, {holders.first(), digit}, ColorId::Hint);
    for (const Cell cell : places)
        markNumber(state, {cell, digit}, ColorId::Error);
    addStep(state, {aboutUnit(crossing, mentioning(noRepeatSentence(crossing.area), digit))});

    for (const Cell cell : places) {
        state[cell].setNumberBase(NumberBase::RuledOut);
        state[cell].setNumberShow(digit, false);
    }
    // Must come before the text is built, because openPlaces names what _open holds at that
    // moment. The struck cells stay in `places`, which is still needed for the row labels.
    _open -= places;
    addStep(state, {Indent + mentioning(texts().getTextOfExclude(), digit) + texts().getTextOfComma() + openPlaces()});
    restRowLabels();
}

void HiddenSingleHint::conclude(HintStepData& state) {
    resetSudokuState(state);
    if (_unit.area != SUDOKU_AREA::Row)
        state.setSelectColor(ColorId::Hint);
    if (_unit.area == SUDOKU_AREA::Column)
        for (const Cell cell : _unit.cells())
            state[cell].setHighLight(false);
    presentAnswer(state, _single);

    // Only for a box does the sentence name the place left before the equation; for a row or
    // column the equation stands alone.
    const std::string placeInBox = _unit.area == SUDOKU_AREA::Box ? openPlaces() + texts().getTextOfComma() : "";
    addStep(state, {Bullet + placeInBox + equation(_single)});
}

std::string HiddenSingleHint::openPlaces() const {
    return placesName(_unit, _open) + " = " + std::to_string(_single.digit);
}

} // namespace tilvaro
