#include "Solver/Techniques/NumberSetSolver.h"

#include "Solver/Techniques/Subset.h"

namespace tilvaro {

bool NumberSetSolver::numberSet(CandidateModel& model, int size, bool naked, bool hidden, _solve_solution_data_* stats,
                                _number_set_data_* record) {
    constexpr int Pair = 2;
    constexpr int Quadruple = 4;

    const auto subset = Subset::find(model, size, naked, hidden);
    if (!subset)
        return false;
    subset->applyTo(model);
    if (size >= Pair && size <= Quadruple)
        countStep(stats, (subset->isHidden ? SudokuSkillType::HiddenPair : SudokuSkillType::NakedPair) + (size - Pair));
    if (record != nullptr)
        *record = subset->toRecord();
    return true;
}

} // namespace tilvaro
