#pragma once

#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// The unique rectangle's argument for any set of cells that hold the same two digits and meet each unit that they
/// touch twice.
class UniqueLoop {
public:
    struct Loop {
        BoundedList<Cell, CellCount> cells; ///< in the order found
        DigitSet digits;                    ///< the two that every cell holds
        CellSet extraCells;                 ///< the cells that hold more
    };
    using Record = _unique_loop_data_;

    static bool uniqueLoop(CandidateModel& model, _solve_solution_data_* stats, Record* record);

    /// One extra cell: it takes neither digit.
    static bool uniqueLoopType1(CandidateModel& model, const Loop& loop, _solve_solution_data_* stats, Record* record);

    /// Two or three extra cells that add the same one digit: one of them takes it.
    static bool uniqueLoopType2(CandidateModel& model, const Loop& loop, _solve_solution_data_* stats, Record* record);

    /// Two extra cells in a unit whose extra digits form a naked subset with other cells.
    static bool uniqueLoopType3(CandidateModel& model, const Loop& loop, _solve_solution_data_* stats, Record* record);

    /// Two extra cells in a unit, one of which must take one of the digits: neither takes the other.
    static bool uniqueLoopType4(CandidateModel& model, const Loop& loop, _solve_solution_data_* stats, Record* record);
};

} // namespace tilvaro
