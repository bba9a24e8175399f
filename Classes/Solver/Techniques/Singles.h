#pragma once

#include "Solver/FlagCube.h"
#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// A single as the buffer interface hands it out: {y, x, digit} for a naked single or one in a row, {x, y, digit} for
/// one in a column, {box, position, digit} for one in a box.
using SingleRecord = Ints<3>;

/// Cells that have one digit left, and digits that have one cell left.
class Singles {
public:
    struct Hidden {
        HINT_TYPE kind;
        SingleRecord record;
    };

    // On the digits of a grid. Hidden singles are sought digit by digit.

    static std::optional<Candidate> nakedSingle(const Grid& grid);
    static std::optional<Candidate> hiddenSingleInRow(const Grid& grid);
    static std::optional<Candidate> hiddenSingleInCol(const Grid& grid);
    static std::optional<Candidate> hiddenSingleInBox(const Grid& grid);

    /// The last empty cell of a unit.
    static std::optional<Candidate> onlyOneAnswer(const Grid& grid);

    /// Whether the cell is empty and sees no such digit.
    static bool isNumCanbeSet(const Grid& grid, Cell cell, int digit);

    // On given candidates. Hidden singles are sought unit by unit.

    static std::optional<SingleRecord> nakedSingle(const CandidateGrid& candidates);
    static std::optional<SingleRecord> hiddenSingleInRow(const CandidateGrid& candidates);
    static std::optional<SingleRecord> hiddenSingleInCol(const CandidateGrid& candidates);
    static std::optional<SingleRecord> hiddenSingleInBox(const CandidateGrid& candidates);
    static std::optional<Hidden> hiddenSingle(const CandidateGrid& candidates);

    /// Works out the candidates of each cell that still has all nine; notes that the player has edited survive.
    static void fillCandidates(const Grid& grid, CandidateGrid& candidates);

    // On the model.

    enum class Kinds { Hidden, Naked, Both };
    using Placement = void (*)(CandidateModel& model, Cell cell, int digit);

    /// Places the singles that one pass over the model meets. Returns whether there was one.
    static bool placeSingles(CandidateModel& model, Kinds kinds, Placement place);

    static std::optional<Candidate> findHiddenSingle(const CandidateModel& model, SUDOKU_AREA area);
    static std::optional<Candidate> findNakedSingle(const CandidateModel& model);
};

} // namespace tilvaro
