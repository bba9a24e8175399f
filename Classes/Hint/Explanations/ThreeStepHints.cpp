/*
 * Explains techniques whose records list their own eliminations, in three steps: the name, the
 * cells of the pattern, the struck notes. One template serves all of them, and overloads of
 * skillOf and patternOf bridge the differences between the records. Wings alone get extra marks,
 * in their last step. The member definitions are kept here and instantiated at the end for the
 * records in use.
 */
#include "Hint/Explanations/ThreeStepHints.h"

#include "Hint/Explanations/Marks.h"
#include "Hint/Explanations/Wording.h"

namespace tilvaro {
namespace {

/// The skills of a family come in the order of its hint types. A type from outside it gets the first.
SudokuSkillType skillInFamily(HINT_TYPE type, HINT_TYPE first, HINT_TYPE last, SudokuSkillType firstSkill) {
    // Rests on both enumerations running in parallel: UniqueRectangle3 lies 2 after the first type
    // and so gives the first skill plus 2. An enumerator inserted into one of them shifts the
    // names.
    return type < first || type > last ? firstSkill : firstSkill + (static_cast<int>(type) - static_cast<int>(first));
}

SudokuSkillType skillOf(const _unique_rectangle_data_& rectangle) {
    return skillInFamily(rectangle.type, HINT_TYPE::UniqueRectangle1, HINT_TYPE::UniqueRectangle6,
                         SudokuSkillType::UniqueRectangle1);
}

SudokuSkillType skillOf(const _unique_loop_data_& loop) {
    return skillInFamily(loop.type, HINT_TYPE::UniqueLoop1, HINT_TYPE::UniqueLoop4, SudokuSkillType::UniqueLoop1);
}

SudokuSkillType skillOf(const _rectangle_bug_data_& grave) {
    return skillInFamily(grave.type, HINT_TYPE::Bug1, HINT_TYPE::Bug4, SudokuSkillType::Bug1);
}

SudokuSkillType skillOf(const _wing_data_& wing) {
    return skillInFamily(wing.type, HINT_TYPE::XYWing, HINT_TYPE::WXYZWing, SudokuSkillType::XYWing);
}

SudokuSkillType skillOf(const _alp_data_& /*pair*/) {
    return SudokuSkillType::Alp;
}

// Rectangles and loops name their coordinate fields differently from the other records. For them
// these plain overloads are preferred to the template below.
std::vector<Cell> patternOf(const _unique_rectangle_data_& rectangle) {
    return listedCells(rectangle.cornerX, rectangle.cornerY);
}

std::vector<Cell> patternOf(const _unique_loop_data_& loop) {
    return listedCells(loop.loopX, loop.loopY, loop.loopLength);
}

// Fits records with cellX, cellY and cellCount. Another layout needs an overload of its own.
template <class Record>
std::vector<Cell> patternOf(const Record& record) {
    return listedCells(record.cellX, record.cellY, record.cellCount);
}

/// In each pincer, the digit that they have in common is true as soon as the other is false.
void markPincers(const _wing_data_& wing, HintStepData& state) {
    const int common = wing.digits[0];
    // Starts at 1 because cell 0 is not a pincer.
    for (int i = 1; i < wing.cellCount; ++i) {
        const Cell pincer = patternCell(wing, i);
        // All notes of the pincer get the error colour first, and the common digit is then painted
        // over. With notes {3,7} and common digit 3, the 7 stays in the error colour and the 3
        // ends in the hint colour. The other order would lose the 3.
        markNotes(state, eachIn(CellSet{pincer}, state[pincer].getNotes()), ColorId::Error);
        markNote(state, {pincer, common}, ColorId::Hint);
    }
}

} // namespace

template <class Record>
void ThreeStepHint<Record>::explain(const Record& record, HintStepData& state) {
    addStep1(record, state);
    addStep2(record, state);
    addStep3(record, state);
}

template <class Record>
void ThreeStepHint<Record>::addStep1(const Record& record, HintStepData& state) {
    this->addStep(state, {skillName(skillOf(record))});
}

template <class Record>
void ThreeStepHint<Record>::addStep2(const Record& record, HintStepData& state) {
    for (const Cell cell : patternOf(record))
        state[cell].setHighLight(true);
    this->addStep(state);
}

template <class Record>
void ThreeStepHint<Record>::addStep3(const Record& record, HintStepData& state) {
    // Listed targets that do not show as notes are dropped, or they would get a coloured ground
    // with nothing struck.
    for (const Candidate target : noted(state, listedTargets(record)))
        strikeNote(state, target);
    // Decided at compile time, since markPincers accepts no other record and the call would not
    // compile for them.
    if constexpr (std::is_same_v<Record, _wing_data_>)
        markPincers(record, state);
    this->addStep(state);
}

// A further record needs a line here and its match in the header, besides a skillOf, a patternOf
// that fits and listedTargets.
template class ThreeStepHint<_unique_rectangle_data_>;
template class ThreeStepHint<_unique_loop_data_>;
template class ThreeStepHint<_rectangle_bug_data_>;
template class ThreeStepHint<_wing_data_>;
template class ThreeStepHint<_alp_data_>;

} // namespace tilvaro
