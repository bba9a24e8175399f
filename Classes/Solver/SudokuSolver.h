#pragma once

#include "Solver/ISudokuSolver.h"
#include "Solver/ListSolver.h"
#include "Solver/Techniques/AlmostLockedPairs.h"
#include "Solver/Techniques/AlternatingChains.h"
#include "Solver/Techniques/BivalueGrave.h"
#include "Solver/Techniques/ChainHelper.h"
#include "Solver/Techniques/FishSolver.h"
#include "Solver/Techniques/Intersections.h"
#include "Solver/Techniques/LinkMaps.h"
#include "Solver/Techniques/NumberSetSolver.h"
#include "Solver/Techniques/SingleDigitPatterns.h"
#include "Solver/Techniques/Singles.h"
#include "Solver/Techniques/Subsets.h"
#include "Solver/Techniques/Trial.h"
#include "Solver/Techniques/UniqueLoop.h"
#include "Solver/Techniques/UniqueRectangle.h"
#include "Solver/Techniques/Wings.h"
#include "Solver/Techniques/XChains.h"

namespace tilvaro {

/// How far a solve by singles got.
struct SinglesResult {
    bool placed = false; ///< at least one digit
    bool solved = false;
};

struct AdvanceGrade {
    bool accepted = false; ///< solved, with at least ten kinds of technique
    bool solved = false;
    int kinds = 0;
};

struct ExpertGrade {
    static constexpr int UnsolvedScore = 1000;

    bool accepted = false; ///< it took an X-chain, an AIC and nine chain steps in all, or it beat the solver
    int score = 0;         ///< the number of chain steps
};

/// The candidates around one step of a technique.
struct TrainingStep {
    CandidateGrid before{};
    CandidateGrid after{};
};

/// Solves a standard puzzle the way a person does, one named technique at a time. The finders come from its bases,
/// one for each family, and are static; the drivers here run them in a fixed order. A solver is cheap to make.
///
/// A driver leaves the grid as far as it got, unless it says otherwise, and only adds to the statistics. A grid that
/// breaks the rules never counts as solved.
class SudokuSolver : public ISudokuSolver,
                     public Singles,
                     public Intersections,
                     public Subsets,
                     public Fishes,
                     public AlmostLockedPairs,
                     public SingleDigitPatterns,
                     public BivalueGrave,
                     public Wings,
                     public XChains,
                     public AlternatingChains,
                     public Trial,
                     public LinkMaps,
                     public ListSolver {
public:
    // Drivers of one kind of single. The naked form does not call a grid solved that was full to begin with.

    virtual SinglesResult autoSolveByNakedSingle(Grid& grid);
    virtual SinglesResult autoSolveByHiddenSingleInRow(Grid& grid);
    virtual SinglesResult autoSolveByHiddenSingleInBox(Grid& grid);
    virtual SinglesResult autoSolveByHiddenSingleInCol(Grid& grid);

    // Drivers that return whether they solved the grid.

    /// Hidden singles. Writes the grid only when it is solved.
    virtual bool autoSolveByHiddenSingle(Grid& grid);

    /// Hidden and naked singles.
    virtual bool autoSolveByBasic(Grid& grid);

    /// Singles and locked candidates.
    virtual bool autoSolveByPointingAndClaiming(Grid& grid, _solve_solution_data_& stats);

    /// Singles, locked candidates and subsets.
    virtual bool autoSolveNumberSet(Grid& grid, _solve_solution_data_& stats);

    /// Every technique.
    virtual bool autoSolveCompleted(Grid& grid, _solve_solution_data_& stats);

    /// As `autoSolveNumberSet`, but a grid counts as solved only when this call placed a digit.
    virtual SinglesResult autoSolve(Grid& grid, _solve_solution_data_& stats);

    /// One pass of singles. Returns whether it placed any.
    virtual bool solveBase(CandidateModel& model);

    // Grading.

    /// Whether `autoSolveNumberSet` solves the grid and takes at least four steps beyond singles.
    virtual bool autoSolveByMedium(Grid& grid);

    /// Every technique short of alternating inference chains and trial.
    virtual AdvanceGrade autoSolveByAdvance(Grid& grid, _solve_solution_data_& stats);

    virtual ExpertGrade autoSolveByExpert(Grid& grid, _solve_solution_data_& stats);

    /// The techniques up to basic fish, then skyscraper and kite. Goes on from `candidates` when every empty cell has
    /// some, and leaves the final ones there.
    virtual SinglesResult autoSolveTest(Grid& grid, CandidateGrid& candidates, _solve_solution_data_& stats);

    /// The same from the grid alone. Unless a kite was used, it returns nothing and writes neither grid nor candidates.
    virtual std::optional<SinglesResult> autoSolveTest2(Grid& grid, CandidateGrid& candidates,
                                                        _solve_solution_data_& stats);

    // Training.

    /// Solves until the first step of `skill`, and leaves the grid as it is at that step.
    virtual std::optional<TrainingStep> autoSolveForTraining(Grid& grid, SudokuSkillType skill);

    /// The same without unique loops. `after` includes the singles that the step opened, and a failure leaves the grid
    /// untouched.
    virtual std::optional<TrainingStep> autoSolveForTraining2(Grid& grid, SudokuSkillType skill);

    /// For `Aic`, applies every further chain and moves `step` along to the last; does nothing for other skills.
    virtual void removeOtherCandidatesForTrain(SudokuSkillType skill, CandidateModel& model, TrainingStep& step);

    // The candidate model.

    static CandidateModel parseSudokuInfo(const Grid& grid) { return CandidateModel(grid); }
    static CandidateModel parseSudokuInfo(const CandidateGrid& candidates) { return CandidateModel(candidates); }

    /// Every candidate that the digits of the grid leave.
    static CandidateGrid getAllCandidates(const Grid& grid) { return CandidateModel(grid).toCandidateGrid(); }
    static void getAllCandidates(const Grid& grid, FlagCube& cube) { cube = toFlagCube(getAllCandidates(grid)); }

    using Trial::setSudokuNumber;
    static void setSudokuNumber(CandidateModel& model, Cell cell, int digit) { model.place(cell, digit); }

    /// Places a digit, but leaves it to a peer that has no other candidate.
    static void convertOnlyOneCandidatesToSingle(CandidateModel& model, Cell cell, int digit);

    static void removeAreaNum(CandidateModel& model, Cell cell, int digit) { model.removePosition(cell, digit); }

    /// Every candidate grid is accepted.
    static bool checkCandidates(const CandidateGrid& /*candidates*/) { return true; }

    /// The members, which iterate in ascending order.
    static DigitSet numBit2NumList(const CellCandidates& cell) { return candidatesOf(cell); }
    static DigitSet numBit2NumList(unsigned mask) { return DigitSet::fromBits(mask); }
    static PositionSet posBit2PosList(unsigned mask) { return PositionSet::fromBits(mask); }

    // Statistics.

    /// How many kinds of technique a solve used; 0 without a record.
    static int getSSDCount(const _solve_solution_data_* stats);

    /// A place for a breakpoint or a trace when looking into a graded puzzle. Prints nothing.
    static void printSSD(const _solve_solution_data_* /*stats*/) {}

    // Raw buffers.

    bool getAllCandidates(std::span<const std::byte> grid, std::span<std::byte> out, std::size_t& length) override;
    HINT_TYPE getHint(std::span<const std::byte> candidates, std::span<std::byte> out, std::size_t& length) override;
    HINT_TYPE getHint(std::span<const std::byte> grid, std::span<const std::byte> work, std::span<std::byte> out,
                      std::size_t& length) override;

    /// Scratch space to lend to `DynamicAIC` and `ForcingChainsSolver`.
    ChainHelper& chainHelper() { return _chainHelper; }

private:
    ChainHelper _chainHelper;
};

} // namespace tilvaro
