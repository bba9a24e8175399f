// The solver's one promise: no step ever removes a true candidate, whichever finder runs when, and whether it removes
// candidates itself or a hint applies its record.

#include "Solver/Techniques/ColorSolver.h"
#include "Solver/Techniques/DynamicAIC.h"
#include "Solver/Techniques/ForcingChainsSolver.h"
#include "Tests/Solver/Examples.h"
#include "Tests/Solver/Positions.h"
#include "Tests/Solver/RecordEffects.h"
#include "Tests/Support/Reference/ReferenceSolver.h"

#include <functional>
#include <set>

namespace tilvaro {
namespace {

using S = SudokuSolver;
using Stats = _solve_solution_data_;

/// Applies one step of a technique and counts it as the drivers do. Returns whether it found one.
using Technique = std::function<bool(CandidateModel& model, Stats* stats)>;

struct Finder {
    std::string name;
    Technique direct;
    Technique throughRecord = {};
};

/// Through its record, a finder searches with a record as a hint does. What it removes then must hold, and applying
/// the record must strike nothing that it kept: the hint shows the record and applies it.
template <class Record>
Finder withRecord(const std::string& name, const std::function<bool(CandidateModel&, Stats*, Record*)>& find) {
    const auto throughRecord = [find, name](CandidateModel& model, Stats* /*stats*/) {
        CandidateModel struck = model;
        Record record;
        if (!find(model, nullptr, &record))
            return false;
        effects::strike(struck, record);
        for (const Candidate candidate : removed(model, struck))
            ADD_FAILURE() << name << " applies its record to " << candidate << ", which it kept, at "
                          << toString(model.grid());
        return true;
    };
    return {name, [find](CandidateModel& model, Stats* stats) { return find(model, stats, nullptr); }, throughRecord};
}

/// For the forms that read plain candidates and return a record.
template <class Detect, class Strike>
Technique detected(Detect detect, Strike strike) {
    return [=](CandidateModel& model, Stats* /*stats*/) {
        CandidateGrid candidates = model.toCandidateGrid();
        const auto record = detect(candidates);
        if (record)
            strike(model, *record);
        return record.has_value();
    };
}

Technique onCube(bool (*find)(FlagCube&)) {
    return [find](CandidateModel& model, Stats* /*stats*/) {
        FlagCube cube = toFlagCube(model.toCandidateGrid());
        const bool found = find(cube);
        for (const auto [cell, digit] : removed(model, CandidateModel(toCandidateGrid(cube))))
            model.remove(cell, digit);
        return found;
    };
}

/// For the searches from one start, tried from each candidate in turn.
template <class Record>
Finder fromEachCandidate(const std::string& name, std::function<bool(CandidateModel&, Candidate, Record*)> find) {
    return withRecord<Record>(name, [find](CandidateModel& model, Stats* /*stats*/, Record* record) {
        return searchFromEachCandidate(model, [&](Candidate start) { return find(model, start, record); });
    });
}

/// The drivers count locked candidates themselves.
void count(Stats* stats, SudokuSkillType skill, int steps) {
    if (stats != nullptr)
        (*stats)[skill] += steps;
}

Finder subsets(int size) {
    return withRecord<_number_set_data_>(
        "subsets of " + std::to_string(size),
        [size](auto& model, auto stats, auto record) { return S::numberSet(model, size, stats, record); });
}

/// The technique-specific hint looks for one kind only, which can find a subset that the full search passes over.
Finder subsetsOfOneKind(bool naked) {
    return withRecord<_number_set_data_>(
        naked ? "naked subsets" : "hidden subsets", [naked](auto& model, auto, auto record) {
            return std::ranges::any_of(std::array{2, 3, 4}, [&](int size) {
                return NumberSetSolver::numberSet(model, size, naked, !naked, nullptr, record);
            });
        });
}

/// In the order of the drivers.
const std::vector<Finder>& driverFinders() {
    static const std::vector<Finder> finders{
        {"pointing",
         [](auto& model, auto stats) {
             const bool found = S::pointing(model);
             count(stats, SudokuSkillType::Pointing, found ? 1 : 0);
             return found;
         },
         detected([](auto& candidates) { return S::removeCandidatesByPointing(candidates); },
                  [](auto& notes, auto record) { effects::strike(notes, record, /*isPointing=*/true); })},
        {"claiming",
         [](auto& model, auto stats) {
             const int lines = S::claiming(model);
             count(stats, SudokuSkillType::Claiming, lines);
             return lines > 0;
         },
         detected([](auto& candidates) { return S::removeCandidatesByClaiming(candidates); },
                  [](auto& notes, auto record) { effects::strike(notes, record, /*isPointing=*/false); })},
        subsets(2),
        subsets(3),
        subsets(4),
        {"basic fish", S::fish,
         detected([](auto& candidates) { return S::removeCandidatesByFish(candidates); },
                  [](auto& notes, auto record) { effects::strike(notes, record); })},
        withRecord<_alp_data_>("almost locked pair", S::alp),
        withRecord<_empty_rectangle_data_>("empty rectangle", S::emptyRectangle),
        withRecord<_unique_rectangle_data_>("unique rectangle", UniqueRectangle::uniqueRectangle),
        withRecord<_unique_loop_data_>("unique loop", UniqueLoop::uniqueLoop),
        withRecord<_rectangle_bug_data_>("grave", S::bivalueUniversalGrave),
        withRecord<_wing_data_>("wing", S::wing),
        {"skyscraper", S::skyscraper, detected(S::removeCandidatesBySkyscraper, effects::strikeSkyscraper)},
        {"kite", S::kite, detected(S::removeCandidatesByKite, effects::strikeKite)},
        withRecord<_fish_data_>("any fish", S::exoFinnedFish),
        withRecord<_xchain_data_>("X-chain", S::xchain),
        withRecord<_aic_data_>("AIC", S::aic),
        {"trial", S::trial},
    };
    return finders;
}

/// Those that no driver calls.
const std::vector<Finder>& otherFinders() {
    static ChainHelper helper;
    static const std::vector<Finder> finders{
        {"pointing on flags", onCube(S::removeCandidatesByPointing)},
        {"claiming on flags", onCube(S::removeCandidatesByClaiming)},
        subsetsOfOneKind(/*naked=*/true),
        subsetsOfOneKind(/*naked=*/false),
        {"naked groups", onCube(S::nakedPair)},
        {"hidden groups", onCube(S::hiddenPair)},
        {"first naked group", detected([](CandidateGrid& candidates) { return S::nakedPair(candidates); },
                                       [](auto& notes, auto record) { effects::strike(notes, record); })},
        {"subsets on candidates", detected([](const CandidateGrid& candidates) { return S::numberSet(candidates); },
                                           [](auto& notes, auto record) { effects::strike(notes, record); })},
        {"colouring", [](auto& model, auto) { return ColorSolver::colors(model, nullptr).has_value(); }},
        fromEachCandidate<_xchain_data_>(
            "depth-first X-chain",
            [](auto& model, auto start, auto record) { return S::findXChain(model, start, 6, nullptr, record); }),
        fromEachCandidate<_aic_data_>(
            "AIC without loops",
            [](auto& model, auto start, auto record) { return S::findAic(model, start, nullptr, record); }),
        {"dynamic AIC", [](auto& model, auto) { return DynamicAIC::daic(model, helper); }},
        {"forcing chains",
         [](auto& model, auto) { return ForcingChainsSolver::forceChain(model, helper, nullptr, nullptr); }},
    };
    return finders;
}

class Soundness : public testing::Test {
protected:
    /// Tries every finder alone on a copy of the model.
    void checkEachAlone(const CandidateModel& model, const reference::Puzzle& puzzle) {
        for (const auto* finders : {&driverFinders(), &otherFinders()}) {
            for (const auto& [name, direct, throughRecord] : *finders) {
                check(name, direct, model, puzzle);
                if (throughRecord)
                    check(name + " through its record", throughRecord, model, puzzle);
            }
        }
    }

    /// Solves in the drivers' order and calls `visit` before each step beyond singles. It must end where the full
    /// driver does, with the same steps counted, or the order walked here is not the drivers' own.
    template <class Visit>
    void solveInOrder(const reference::Puzzle& puzzle, Visit visit) {
        CandidateModel model(puzzle.givens);
        Stats stats;
        do {
            while (SudokuSolver().solveBase(model)) {
            }
            if (countFilled(model.grid()) == CellCount || HasFailure())
                break;
            visit(model);
        } while (
            std::ranges::any_of(driverFinders(), [&](const Finder& finder) { return finder.direct(model, &stats); }));

        Grid grid = puzzle.givens;
        Stats driverStats;
        SudokuSolver().autoSolveCompleted(grid, driverStats);
        EXPECT_EQ(model.grid(), grid) << toString(puzzle.givens);
        EXPECT_EQ(stats, driverStats) << toString(puzzle.givens);
    }

    void expectEveryFinderFired() const { EXPECT_EQ(_fired, _tried); }

private:
    void check(const std::string& name, const Technique& technique, const CandidateModel& before,
               const reference::Puzzle& puzzle) {
        CandidateModel after = before;
        const bool found = technique(after, nullptr);
        _tried.insert(name);
        ASSERT_EQ(found, after.candidatesBit() != before.candidatesBit()) << name << " on " << toString(puzzle.givens);
        if (!found)
            return;
        _fired.insert(name);
        for (const Cell cell : AllCells)
            if (const int truth = at(puzzle.answer, cell); at(after.grid(), cell) != truth && !after.holds(cell, truth))
                FAIL() << name << " lost " << Candidate{cell, truth} << " on " << toString(puzzle.givens);
    }

    std::set<std::string> _tried;
    std::set<std::string> _fired;
};

TEST_F(Soundness, EveryFinderAtEveryStepOfASolve) {
    for (const auto& puzzle : reference::randomMinimalPuzzles(2000, /*seed=*/11))
        solveInOrder(puzzle, [&](const CandidateModel& model) { checkEachAlone(model, puzzle); });
    expectEveryFinderFired();
}

// Training asks for one technique while singles and simpler steps are still open, and players thin their notes freely.
TEST_F(Soundness, EveryFinderOnNotesThinnedAtRandom) {
    std::mt19937 random(12);
    for (const auto& puzzle : reference::randomMinimalPuzzles(400, /*seed=*/13)) {
        CandidateModel model(puzzle.givens);
        for (int round = 0; round < 8 && !HasFailure(); ++round) {
            checkEachAlone(model, puzzle);
            for (const Cell cell : AllCells) {
                const int truth = at(puzzle.answer, cell);
                if (model.count(cell) == 1 && random() % 2 == 0)
                    model.place(cell, truth);
                else if (const int digit = static_cast<int>(1 + random() % GridSize); digit != truth)
                    model.remove(cell, digit);
            }
        }
    }
}

TEST_F(Soundness, EveryFinderOnPuzzlesThatNeedRareTechniques) {
    // The first has a rectangle whose roof forms several subsets, which one record cannot hold.
    std::set<std::string_view> texts{
        "960000000000000040072600080600050002320000104005008000100520000009060000080001900"};
    for (const auto& example : examples::ByTechnique)
        texts.insert(example.puzzle);
    for (const std::string_view text : texts) {
        const reference::Puzzle puzzle{gridOf(text), reference::solve(gridOf(text)).value()};
        solveInOrder(puzzle, [&](const CandidateModel& model) { checkEachAlone(model, puzzle); });
    }
}

TEST_F(Soundness, TheFullDriverReachesTheAnswer) {
    int solved = 0;
    for (auto [grid, answer] : reference::randomMinimalPuzzles(3000, /*seed=*/14)) {
        Stats stats;
        solved += SudokuSolver().autoSolveCompleted(grid, stats) ? 1 : 0;
        for (const Cell cell : AllCells)
            ASSERT_TRUE(at(grid, cell) == 0 || at(grid, cell) == at(answer, cell)) << toString(grid);
    }
    EXPECT_GE(solved, 2990);
}

} // namespace
} // namespace tilvaro
