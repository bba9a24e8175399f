#pragma once

#include "Solver/Techniques/Technique.h"

#include <vector>

namespace tilvaro {

/// A bivalue pivot takes one digit of its pair, so the other goes to the rest of its unit. When that rest lies in one
/// crossing of a line and a box, the crossing acts as a second bivalue cell.
class AlmostLockedPairs {
public:
    static bool alp(CandidateModel& model, _solve_solution_data_* stats, _alp_data_* record);

    /// For a bivalue pivot whose column, or row, holds its digits elsewhere only inside one box.
    static bool searchALPCol(CandidateModel& model, Cell pivot, _alp_data_* record);
    static bool searchALPRow(CandidateModel& model, Cell pivot, _alp_data_* record);

    /// For a bivalue pivot whose box holds its digits elsewhere only on one line of the kind `lines`.
    static bool searchALPBox(CandidateModel& model, Cell pivot, SUDOKU_AREA lines, _alp_data_* record);

    /// Follows chains of such crossings. Its removals are NOT known to be sound: give it only a model to throw away.
    static bool alp2(CandidateModel& model);
    static bool searchALP(CandidateModel& model, CellSet group, DigitSet pair, std::vector<CellSet>& history);

    /// Whether `cells` share a column whose only other holder of either digit has exactly the pair.
    static bool isUnitsContainOnlyOneNum(const CandidateModel& model, CellSet cells, DigitSet pair);
};

} // namespace tilvaro
