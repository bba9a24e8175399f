/*
 * Replays a hint on the notes: the record's type picks the overload, which turns its cells, lines
 * and digits into removals on the model passed in, the one thing changed. Skyscraper and kite
 * share PatternData and so need names of their own. Records without an overload fall to the
 * template at the end.
 */
#pragma once

#include "Solver/CandidateModel.h"
#include "Solver/Records.h"

/// What applying a hint does to the notes, given nothing but the hint's record.
namespace tilvaro::effects {

inline void strike(CandidateModel& notes, const LockedCandidates& record, bool isPointing) {
    const CellSet line = record.line().cells();
    const CellSet box = Unit::box(record.box).cells();
    // Claiming 2 for row 1 in box 1 clears the six cells of that box in rows 0 and 2; pointing
    // clears the line outside the box instead.
    notes.removeFromAll(isPointing ? line - box : box - line, record.digit);
}

inline void strike(CandidateModel& notes, const _number_set_data_& record) {
    CellSet cells;
    DigitSet digits;
    for (int i = 0; i < record.cellCount; ++i) {
        cells.insert({record.cellX[i], record.cellY[i]});
        digits.insert(record.digits[i]);
    }
    // A hidden subset strips its own cells of other digits; a naked one strips its digits from the
    // rest of the unit, found through its first cell, so the record must list at least one.
    for (const Cell cell : record.isHidden ? cells : Unit::through(cells.first(), record.area).cells() - cells)
        notes.removeAll(cell, record.isHidden ? ~digits : digits);
}

/// A basic fish is applied from its base lines, the other kinds from their list of cells.
inline void strike(CandidateModel& notes, const _fish_data_& record) {
    if (record.type == HINT_TYPE::ExoFinnedFish || record.type == HINT_TYPE::FrankenFish) {
        for (int i = 0; i < record.elimCount; ++i)
            notes.remove({record.elimX[i], record.elimY[i]}, record.digit);
        return;
    }
    CellSet base;
    // baseRows and baseCols are flags indexed by line, not lists of line numbers.
    for (int line = 0; line < GridSize; ++line)
        if ((record.area == SUDOKU_AREA::Row ? record.baseRows : record.baseCols)[line] == 1)
            base |= Unit{record.area, line}.cells();
    // With 4 at x = 2 and 7 in base rows 1 and 6, columns 2 and 7 are cleared in the other seven
    // rows, 14 cells in all.
    for (const Cell cell : base& notes.holders(record.digit))
        notes.removeFromAll(Unit::through(cell, crossing(record.area)).cells() - base, record.digit);
}

inline void strikeSkyscraper(CandidateModel& notes, const PatternData& record) {
    // Entries 0 and 3 are the tips; 1 and 2 are the ends that share a line.
    notes.removeFromAll(commonPeersOf({{record.cellX[0], record.cellY[0]}, {record.cellX[3], record.cellY[3]}}),
                        record.digit);
}

inline void strikeKite(CandidateModel& notes, const PatternData& record) {
    // Both crossings of the far ends are struck, so it does not matter which end is listed first.
    notes.removeFromAll({{record.cellX[2], record.cellY[3]}, {record.cellX[3], record.cellY[2]}}, record.digit);
}

inline void strike(CandidateModel& notes, const _empty_rectangle_data_& record) {
    notes.remove({record.cellX[2], record.cellY[2]}, record.digit);
}

inline void strike(CandidateModel& notes, const _unique_loop_data_& record) {
    // Digits pair with cells by index.
    for (int i = 0; i < record.elimCount; ++i)
        notes.remove({record.elimX[i], record.elimY[i]}, record.digits.at(i));
}

inline void strike(CandidateModel& notes, const _xchain_data_& record) {
    for (int i = 0; i < record.elimCount; ++i)
        notes.remove({record.elimX[i], record.elimY[i]}, record.digit);
}

// A nonzero `digit` is the one the listed cells keep; with zero, each cell loses its own
// elimDigit.
inline void strike(CandidateModel& notes, const _aic_data_& record) {
    for (int i = 0; i < record.elimCount; ++i)
        notes.removeAll({record.elimX[i], record.elimY[i]},
                        record.digit != 0 ? ~DigitSet{record.digit} : DigitSet{record.elimDigit[i]});
}

/// Rectangles, graves, wings and almost locked pairs: every listed digit leaves every listed cell.
template <class Record>
void strike(CandidateModel& notes, const Record& record) {
    for (int i = 0; i < record.elimCount; ++i)
        for (int k = 0; k < record.digitCount; ++k)
            notes.remove({record.elimX[i], record.elimY[i]}, record.digits[k]);
}

} // namespace tilvaro::effects
