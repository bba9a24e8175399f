/*
 * Explains naked and hidden subsets with one sequence: name, reason, eliminations, result. The two
 * explain methods only fill an Argument with the skill, the sentences and the targets, and
 * explainSubset draws the rest. Placeholders are filled in two places: the digits by withDigitsOf,
 * the cells inside explainSubset once the unit is known. A record without a common unit still gets
 * its steps, but without a selected unit or a unit name.
 */
#include "Hint/Explanations/SubsetHints.h"

#include "Core/Common/CommonFunc.h"
#include "Hint/Explanations/Marks.h"
#include "Hint/Explanations/Wording.h"

namespace tilvaro {
namespace {

constexpr int PairSize = 2;

// Only the first `cellCount` digits are read, as a subset has as many digits as cells. The rest of
// the array does not belong to it.
std::string withDigitsOf(const _number_set_data_& subset, const std::string& sentence) {
    // With a bare comma, two digits would read as a decimal fraction in half of the languages.
    const std::string digits =
        IHint::numList2String(std::span(subset.digits).first(subset.cellCount), texts().getTextOfListSeparator());
    return CommonFunc::replaceString(sentence, IHint::_strNumReplace, digits);
}

/// As `placesName`, but the unit always comes first: "R5C137".
std::string subsetName(Unit unit, CellSet cells) {
    // The other two kinds already put the unit first in placesName; only a row would give
    // "C137R5".
    return unit.area == SUDOKU_AREA::Row ? unitName(unit) + "C" + placeNumbers(unit, cells) : placesName(unit, cells);
}

} // namespace

void NumSetHint::explainSubset(const _number_set_data_& subset, const Argument& argument, HintStepData& state) {
    const std::optional<Unit> unit = subsetUnit(subset);
    const CellSet cells = subsetCells(subset);
    // Selects the unit and puts its name before the sentence when there is one. It changes the
    // shared state, so the colour passed here also shows in later steps.
    const auto addUnitStep = [&](ColorId color, const std::string& sentence) {
        if (unit)
            state.selectUnitAndIndex(*unit, color, true);
        addStep(state, {unit ? aboutUnit(*unit, sentence) : sentence});
    };
    // The skills for pair, triple and quadruple follow each other, so three cells give the pair's
    // skill plus 1.
    addStep(state, {skillName(argument.pairSkill + (subset.cellCount - PairSize))});

    state.setSelectColor(ColorId::Hint);
    for (const Cell cell : cells)
        state[cell].setHighLight(true);
    // Of all combinations of cell and digit, just the notes that show are marked: with cells
    // {2,5}, {5,8} and {2,8}, that is six of nine.
    markNotes(state, noted(state, eachIn(cells, subsetDigits(subset))), ColorId::Hint);
    addUnitStep(ColorId::Hint, CommonFunc::replaceString(withDigitsOf(subset, argument.reason), _strUnitReplace,
                                                         unit ? subsetName(*unit, cells) : ""));

    const Targets targets = noted(state, argument.targets);
    markNotes(state, targets, ColorId::Error);
    addUnitStep(ColorId::Error, argument.conclusion);

    hideNotes(state, targets);
    addStep(state);
}

void NakedNumSetHint::explain(const _number_set_data_& subset, HintStepData& state) {
    // The digits are named in the conclusion, because they are what the other cells lose.
    const Argument argument{.pairSkill = SudokuSkillType::NakedPair,
                            .reason = texts().getTextOfNumCanOnlyExistInUnit(),
                            .conclusion = withDigitsOf(subset, texts().getTextOfExclude()),
                            .targets = nakedSubsetTargets(subset)};
    explainSubset(subset, argument, state);
}

void HiddenNumSetHint::explain(const _number_set_data_& subset, HintStepData& state) {
    const Argument argument{.pairSkill = SudokuSkillType::HiddenPair,
                            .reason = texts().getTextOfUnitCanOnlyContainNumber(),
                            .conclusion = texts().getTextOfExcludeOtherNum(),
                            .targets = hiddenSubsetTargets(subset)};
    explainSubset(subset, argument, state);
}

} // namespace tilvaro
