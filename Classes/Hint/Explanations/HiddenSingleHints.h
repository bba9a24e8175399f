#pragma once

#include "Hint/Explanations/TechniqueHint.h"

namespace tilvaro {

/// Shows every place that a digit might take in a unit, and rules them out with the units that cross it until one is
/// left.
class HiddenSingleHint : public TechniqueHint<Candidate> {
protected:
    explicit HiddenSingleHint(SUDOKU_AREA area) : _unit{area, 0} {}

private:
    void explain(const Candidate& single, HintStepData& state) override;
    void showPlaces(HintStepData& state);
    void ruleOutWith(Unit crossing, HintStepData& state);
    void conclude(HintStepData& state);

    /// "C137R5 = 4".
    std::string openPlaces() const;

    /// In a column, the label of each row stays lit for as long as its place is open.
    bool keepsRowLabels() const { return _unit.area == SUDOKU_AREA::Column; }

    Candidate _single;
    Unit _unit;
    CellSet _open;
};

class HiddenSingleInBox : public HiddenSingleHint {
public:
    HiddenSingleInBox() : HiddenSingleHint(SUDOKU_AREA::Box) {}
};

class HiddenSingleInRow : public HiddenSingleHint {
public:
    HiddenSingleInRow() : HiddenSingleHint(SUDOKU_AREA::Row) {}
};

class HiddenSingleInCol : public HiddenSingleHint {
public:
    HiddenSingleInCol() : HiddenSingleHint(SUDOKU_AREA::Column) {}
};

} // namespace tilvaro
