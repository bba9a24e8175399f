#pragma once

#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// Four cells on two rows, two columns and two boxes cannot all end up with the same two digits: these could be
/// swapped, and the puzzle has one answer.
class UniqueRectangle {
public:
    struct Rectangle {
        std::array<Cell, 4> corners; ///< (x1, y1), (x1, y2), (x2, y1), (x2, y2)
        DigitSet digits;             ///< the two that every corner holds
        CellSet roof;                ///< the corners that hold more
    };
    using Record = _unique_rectangle_data_;

    static bool uniqueRectangle(CandidateModel& model, _solve_solution_data_* stats, Record* record);

    /// One roof cell: it takes neither digit.
    static bool uniqueRectangleType1(CandidateModel& model, const Rectangle& rectangle, _solve_solution_data_* stats,
                                     Record* record);

    /// Two roof cells that add the same one digit: one of them takes it.
    static bool uniqueRectangleType2(CandidateModel& model, const Rectangle& rectangle, _solve_solution_data_* stats,
                                     Record* record);

    /// Two roof cells in a line whose extra digits form a naked subset with other cells.
    static bool uniqueRectangleType3(CandidateModel& model, const Rectangle& rectangle, _solve_solution_data_* stats,
                                     Record* record);

    /// Two roof cells in a line, one of which must take one of the digits: neither takes the other.
    static bool uniqueRectangleType4(CandidateModel& model, const Rectangle& rectangle, _solve_solution_data_* stats,
                                     Record* record);

    /// Two roof cells on a diagonal, and a digit that the four lines hold only in the corners: the roof loses it.
    static bool uniqueRectangleType5(CandidateModel& model, const Rectangle& rectangle, _solve_solution_data_* stats,
                                     Record* record);

    /// The hidden rectangle: both lines of the corner opposite a bivalue one hold a digit only in the corners.
    static bool uniqueRectangleType6(CandidateModel& model, const Rectangle& rectangle, _solve_solution_data_* stats,
                                     Record* record);

    /// Three roof cells that add the same one digit.
    static bool uniqueRectangleType7(CandidateModel& model, const Rectangle& rectangle, _solve_solution_data_* stats,
                                     Record* record);
};

} // namespace tilvaro
