/*
 * Reads an exercise's two candidate tables and compares the player's cells with them. `isDone`
 * asks for an exact match with the expected table, while `judge` also lets notes from the starting
 * table stand.
 */
#include "SudokuUI/Training/CandidateExercise.h"

namespace tilvaro {

std::optional<CandidateExercise> CandidateExercise::parse(ByteView extra) {
    CandidateExercise exercise;
    ByteReader reader(extra);
    for (CandidateGrid* table : {&exercise._before, &exercise._expected})
        for (const Cell cell : AllCells)
            for (int& entry : at(*table, cell))
                entry = reader.get<std::uint8_t>();
    // Both tests are needed: one catches data that is too short, the other data that is too long.
    return reader.ok() && reader.remaining() == 0 ? std::optional(exercise) : std::nullopt;
}

bool CandidateExercise::isDone(Cell cell, const CellState& state) const {
    if (state.owner != CellOwner::Player)
        return at(_expected, cell) == solvedCell(state.digit());
    // A player's cell without digits counts as having every candidate open.
    return at(_expected, cell) == openCell(state.digits.empty() ? DigitSet::all() : state.digits);
}

CandidateExercise::Verdict CandidateExercise::judge(Cell cell, const CellState& state) const {
    if (state.digits.empty())
        return {.wrong = true, .wrongNotes = {}};
    // A typed 5 is right where only 5 is expected, but wrong where 1 and 5 are.
    if (!state.inNotesMode)
        return {.wrong = !isDone(cell, state), .wrongNotes = {}};

    // Starting from 1, 2, 5 with 1, 2 expected: 1, 2, 5 passes, 1, 2, 7 marks the 7, and 1 alone
    // is wrong with nothing to mark.
    const DigitSet added = state.digits - startingNotes(cell);
    const bool keepsEnough = state.digits.containsAll(candidatesOf(at(_expected, cell)));
    return {.wrong = !added.empty() || !keepsEnough, .wrongNotes = added};
}

} // namespace tilvaro
