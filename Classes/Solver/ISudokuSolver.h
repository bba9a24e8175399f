#pragma once

#include "Solver/CandidateModel.h"
#include "Solver/HintType.h"

#include <cstddef>
#include <span>

namespace tilvaro {

/// A solver seen through raw buffers: a `Grid` is 324 bytes, a `CandidateGrid` 3240.
class ISudokuSolver {
public:
    virtual ~ISudokuSolver() = default;

    /// Writes the candidates of a grid. `length` receives their size, also when `out` is too small for them.
    virtual bool getAllCandidates(std::span<const std::byte> grid, std::span<std::byte> out, std::size_t& length) = 0;

    /// The first single among the candidates: naked, else hidden in a row, a column or a box. It is written to `out`
    /// as a `SingleRecord`. Without one, or with a buffer of the wrong size, nothing is written.
    virtual HINT_TYPE getHint(std::span<const std::byte> candidates, std::span<std::byte> out, std::size_t& length) = 0;

    /// The same for the candidates of a grid. `work` must have the size of a `CandidateGrid`.
    virtual HINT_TYPE getHint(std::span<const std::byte> grid, std::span<const std::byte> work,
                              std::span<std::byte> out, std::size_t& length) = 0;

    /// Does nothing when the cell is solved or does not hold the digit.
    static void removeCandidates(CandidateModel& model, Cell cell, int digit) { model.remove(cell, digit); }

    static bool checkSudokuData(const CandidateModel& model) { return model.isConsistent(); }
};

struct SudokuSolverSupport {
    /// For a candidate that is known to be there.
    static void removeCandidates(CandidateModel& model, Cell cell, int digit) { model.remove(cell, digit); }
};

} // namespace tilvaro
