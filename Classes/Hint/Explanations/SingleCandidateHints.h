#pragma once

#include "Hint/Explanations/TechniqueHint.h"

namespace tilvaro {

/// A note that is the last of its cell, or the last of its digit in a unit.
class LastNoteHint : public TechniqueHint<Candidate> {
protected:
    /// `area` is the kind of that unit, or none for the cell.
    explicit LastNoteHint(SUDOKU_AREA area) : _area(area) {}

private:
    void explain(const Candidate& single, HintStepData& state) override;

    SUDOKU_AREA _area;
};

class UnitContainOnlyOneCandidatesHint : public LastNoteHint {
public:
    UnitContainOnlyOneCandidatesHint() : LastNoteHint(SUDOKU_AREA::None) {}
};

class OnlyOneCandidatesInRowHint : public LastNoteHint {
public:
    OnlyOneCandidatesInRowHint() : LastNoteHint(SUDOKU_AREA::Row) {}
};

class OnlyOneCandidatesInColHint : public LastNoteHint {
public:
    OnlyOneCandidatesInColHint() : LastNoteHint(SUDOKU_AREA::Column) {}
};

class OnlyOneCandidatesInBoxHint : public LastNoteHint {
public:
    OnlyOneCandidatesInBoxHint() : LastNoteHint(SUDOKU_AREA::Box) {}
};

/// Starts a cell with all nine digits, and strikes those that its row, its column and its box hold.
class NakedSingleHint : public TechniqueHint<Candidate> {
    void explain(const Candidate& single, HintStepData& state) override;
    void strikeDigitsOf(Unit unit, Cell cell, HintStepData& state);
};

} // namespace tilvaro
