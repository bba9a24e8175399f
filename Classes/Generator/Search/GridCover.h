#pragma once

#include "Generator/Search/Cells.h"
#include "Generator/Search/ExactCover.h"
#include "Rules/Regions.h"

#include <functional>
#include <limits>
#include <optional>

namespace tilvaro {

/// What a solver says of a puzzle.
struct SudokuAnswer {
    int count = 0; ///< 1, 2 for "several", or the solver's own code for "none": 0 or -1
    Cells answer;  ///< the last answer found; empty when there is none

    bool isSolved() const { return !answer.empty(); }
    bool isUnique() const { return count == 1; }
};

enum class AnswerSearch {
    First,   ///< stop at the first answer, trying digits in ascending order
    Counted, ///< look for a second answer too, trying digits in a random order
};

/// A board of digits as an exact cover, with the steps that all puzzle recipes are made of.
///
/// A variant states its rules as units, candidates and exclusions. Each cell is a column, so is each digit of each
/// unit, and so is each exclusion; a digit in a cell is a row. An object serves one request on one thread; once its
/// stop flag is raised, whatever makes a grid or a puzzle returns nothing.
class GridCover : public ExactCover {
public:
    /// Cells that hold no digit twice: at most nine indices into `Cells`.
    using Unit = std::vector<int>;
    using Units = std::vector<Unit>;

    /// Makes the holes of one try in a copy of the answer.
    using Dig = std::function<void(Cells& puzzle)>;

    /// What to search for.
    struct Query {
        int solutions = 2;
        bool randomOrder = false;
        CellView preferred;              ///< an answer whose digits are tried first
        std::optional<Placement> banned; ///< of an empty cell
        std::int64_t steps = Unlimited;  ///< lowers the object's own step limit
    };

    struct Found : Outcome {
        Cells last; ///< the last solution
    };

    struct Thinning {
        int holes = std::numeric_limits<int>::max(); ///< enough further holes
        TimeBudget budget;
        bool allOrNothing = false; ///< stop once the givens left to try are too few for `holes`
    };

    /// A place in no unit is no cell: it is never read, and an answer repeats what the puzzle holds there.
    GridCover(int cellCount, Units units, StopFlag stop = {});
    virtual ~GridCover() = default;

    /// The rows, columns and boxes of a 9x9 grid.
    static Units standardUnits();

    /// The units of the regions of a square board.
    static Units unitsOf(const std::vector<Region>& regions, int side = GridSize);
    /// The standard units and those of further regions.
    static Units standardUnitsWith(const std::vector<Region>& regions);

    /// Givens are not checked against `setCandidates`. Any value above 9 in a cell leaves the puzzle without answer.
    virtual SudokuAnswer getSudokuAnswer(CellView puzzle, AnswerSearch kind = AnswerSearch::Counted);

    /// False also when the search was cut short.
    virtual bool isSudokuOnlyOneAnswer(CellView puzzle);

    /// A random complete grid: the first completion of a fresh `seed`.
    virtual std::optional<Cells> generateCompleteSudoku();

    /// Empties `holes` random cells, with no test of uniqueness.
    virtual void makeSudokuIncomplete(Cells& cells, int holes);

    /// Writes the cells to standard output.
    virtual void printSudoku(CellView cells) const;

protected:
    /// Replaces the units and drops all exclusions.
    void setUnits(Units units);

    /// Limits the digits that the cell may take while it is empty.
    void setCandidates(int cell, DigitSet digits) { _candidates[cell] = digits; }
    void allowAllCandidates();

    /// At most one of these placements holds in an answer.
    void addExclusion(std::span<const Placement> placements);
    void clearExclusions();

    /// A further column, met by these placements, that every answer covers exactly once. Returns its number. These come
    /// before any exclusion, on a board whose units all have nine cells, and go with the exclusions.
    int addRequirement(std::span<const Placement> placements);

    /// A search that takes more steps counts as "not unique", or as "no answer" if it wanted only one.
    void setStepLimit(std::int64_t steps) { _stepLimit = steps; }

    /// The count that `getSudokuAnswer` gives for a puzzle without answer; -1 until set.
    void setNoSolutionCode(int code) { _noSolutionCode = code; }

    const StopFlag& stopFlag() const { return _stop; }
    bool isStopped() const { return _stop.stop_requested(); }

    /// The few givens from which `generateCompleteSudoku` starts: one digit in each box of a 9x9 grid.
    virtual Cells seed();

    /// Every answer operation and recipe comes down to this.
    virtual Found search(CellView puzzle, const Query& query);

    /// Digs fresh holes in grids from `generateCompleteSudoku` until a puzzle has only one answer. The rules may depend
    /// on the grid, but not on the holes.
    std::optional<GeneratedPuzzle> digUntilUnique(const Dig& dig);
    std::optional<GeneratedPuzzle> digUntilUnique(int holes);

    /// Whether a puzzle with one answer keeps it without the given in `cell`.
    virtual bool isRedundant(Cells& puzzle, int cell);

    /// Walks `order` and empties each given that a puzzle with one answer can do without. Returns how many went.
    int thin(Cells& puzzle, std::span<const int> order, const Thinning& limits);
    int thin(Cells& puzzle, std::span<const int> order) { return thin(puzzle, order, Thinning()); }

    /// The usual recipe for a 9x9 grid: at most `maxRandomHoles` holes at random; when more are asked for, every given
    /// that can go then goes, row by row.
    std::optional<GeneratedPuzzle> digThenThin(int holes, int maxRandomHoles, const TimeBudget& budget = {});

    /// Prints the puzzle if debug output is on, and passes it on unless the request was stopped.
    std::optional<GeneratedPuzzle> finish(std::optional<GeneratedPuzzle> made) const;

    using ExactCover::addRow;

    /// Adds the row of one digit in one cell to the matrix under construction.
    void addRow(Placement placement);

    /// The cell's column, then those of its units in their order, then requirements and exclusions.
    const std::vector<int>& columnsOf(Placement placement) const;

    /// Adds the rows of the empty cells, once the givens are placed. A variant's own rows take negative tags.
    virtual void addOpenCells(CellView puzzle, const Query& query);

    /// Writes what a row of a solution stands for; nothing for a negative tag.
    virtual void readRow(int tag, Cells& cells) const;

private:
    void numberColumns();
    bool placeGivens(CellView puzzle);

    int _cellCount;
    Units _units;
    StopFlag _stop;
    std::int64_t _stepLimit = Unlimited;
    int _noSolutionCode = -1;

    std::vector<int> _boardCells;
    std::vector<DigitSet> _candidates;
    std::vector<std::vector<int>> _rows; ///< the columns of each placement, by its tag
    int _requiredCount = 0;
    int _optionalCount = 0;
};

} // namespace tilvaro
