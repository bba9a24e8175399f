#pragma once

#include "Solver/SudokuSolver.h"

#include <gmock/gmock.h>

#include <ostream>
#include <vector>

namespace tilvaro {

inline std::ostream& operator<<(std::ostream& out, Candidate candidate) {
    return out << candidate.digit << " at (" << candidate.cell.x << ", " << candidate.cell.y << ")";
}

using Candidates = std::vector<Candidate>;

/// Hand-made candidates, in which cells or digits are described one at a time.
class Position {
public:
    /// Every cell starts with `digits`. With none, only the cells described take part.
    explicit Position(DigitSet digits = {}) {
        for (auto& column : _candidates)
            column.fill(openCell(digits));
    }

    Position& set(CellSet cells, DigitSet digits) {
        for (const Cell cell : cells)
            at(_candidates, cell) = openCell(digits);
        return *this;
    }

    /// Leaves `digits` in the unit only at `positions`.
    Position& confine(Unit unit, DigitSet digits, PositionSet positions) {
        for (const Cell cell : unit.cells(~positions))
            set({cell}, candidatesOf(at(_candidates, cell)) - digits);
        return *this;
    }

    const CandidateGrid& candidates() const { return _candidates; }
    CandidateModel model() const { return CandidateModel(_candidates); }

private:
    CandidateGrid _candidates;
};

/// The candidates that `after` lacks, in buffer order.
inline Candidates removed(const CandidateModel& before, const CandidateModel& after) {
    Candidates gone;
    for (const Cell cell : AllCells)
        for (const int digit : before.candidates(cell) - after.candidates(cell))
            gone.push_back({cell, digit});
    return gone;
}

inline Candidates removed(const Position& before, const CandidateModel& after) {
    return removed(before.model(), after);
}

/// The first `count` cells of a record's list.
inline std::vector<Cell> listed(std::span<const int> xs, std::span<const int> ys, int count) {
    std::vector<Cell> cells(count);
    for (int i = 0; i < count; ++i)
        cells[i] = {xs[i], ys[i]};
    return cells;
}

inline Grid gridOf(std::string_view text) {
    return parseGrid(text).value();
}

} // namespace tilvaro
