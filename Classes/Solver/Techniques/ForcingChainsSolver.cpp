#include "Solver/Techniques/ForcingChainsSolver.h"

namespace tilvaro {
namespace {

bool eliminate(CandidateModel& model, Candidate candidate, _daic_data_* record) {
    if (!model.remove(candidate.cell, candidate.digit))
        return false;
    if (record != nullptr && record->elimCount < record->elimX.size()) {
        const size_t entry = record->elimCount++;
        record->elimX[entry] = static_cast<std::uint8_t>(candidate.cell.x);
        record->elimY[entry] = static_cast<std::uint8_t>(candidate.cell.y);
        record->elimDigit[entry] = static_cast<std::uint8_t>(candidate.digit);
    }
    return true;
}

void report(SudokuSkillType skill, _solve_solution_data_* stats, _daic_data_* record) {
    countStep(stats, skill);
    if (record != nullptr)
        record->skill = skill;
}

void recordChainTo(_daic_data_& record, const ChainQueue& queue, Candidate end) {
    const auto* found = std::ranges::find(queue, end, &ChainNode::candidate);
    if (found == queue.end() || record.chainCount == _daic_data_::MostChains)
        return;
    const size_t chain = record.chainCount++;
    record.chainState[chain] = queue[0].on ? 0 : 1;
    queue.walkBack(static_cast<int>(found - queue.begin()), [&](const ChainNode& node) {
        if (record.chainLength[chain] == CellCount)
            return;
        const size_t entry = record.chainLength[chain]++;
        record.chainX[chain][entry] = node.x;
        record.chainY[chain][entry] = node.y;
        record.chainDigit[chain][entry] = node.digit;
    });
}

struct EmptiedUnit {
    CellSet formerHolders;
    int digit;
};

/// The digit of a unit that has lost all its places in `copy`, and had the fewest.
std::optional<EmptiedUnit> findEmptiedUnit(const CandidateModel& model, const CandidateModel& copy) {
    std::optional<EmptiedUnit> best;
    for (const Unit unit : AllUnits) {
        for (const int digit : DigitSet::all()) {
            const PositionSet before = model.positions(unit, digit);
            if (before.empty() || !copy.positions(unit, digit).empty())
                continue;
            if (before.size() == 2)
                return EmptiedUnit{unit.cells(before), digit};
            if (!best || before.size() < best->formerHolders.size())
                best = {unit.cells(before), digit};
        }
    }
    return best;
}

} // namespace

bool ForcingChainsSolver::forceChain(CandidateModel& model, ChainHelper& helper, _solve_solution_data_* stats,
                                     _daic_data_* record) {
    return searchFromEachCandidate(model, [&](Candidate start) {
        DeletionTally& tally = helper.getBufferDeleteMap(start, /*assumedFalse=*/false) = {};
        for (const bool assumedFalse : {false, true}) {
            CandidateModel& copy = helper.getBufferCandidates(start, assumedFalse) = model;
            ChainQueue& queue = helper.getBufferChainQueue(start, assumedFalse);
            findChain(model, start, assumedFalse, &copy, queue, tally);
            if (getUnitForcingChains(model, copy, queue, stats, record))
                return true;
        }
        return getContradictionForcingChains(model, tally, stats, record);
    });
}

bool ForcingChainsSolver::findChain(const CandidateModel& model, Candidate start, bool assumedFalse,
                                    CandidateModel* copy, ChainQueue& queue, DeletionTally& tally) {
    std::array<CellSet, GridSize + 1> visited;
    visited[start.digit].insert(start.cell);
    queue.clear();
    queue.add(start, !assumedFalse, ChainNode::NoParent);

    bool countedTwice = false;
    for (int index = 0; index < queue.size(); ++index) {
        const ChainNode node = queue[index];
        if (!node.on && copy != nullptr)
            copy->remove(node.cell(), node.digit);

        const auto reach = [&](Cell cell, int digit) {
            visited[digit].insert(cell);
            queue.add({cell, digit}, !node.on, index);
            if (node.on && at(tally, cell)[digit]++ > 0)
                countedTwice = true;
        };
        followUnitLinks(model, node.candidate(), node.on, visited[node.digit], [&](Cell cell) {
            reach(cell, node.digit);
            return false;
        });
        for (const int digit : cellLinks(model, node.candidate(), node.on))
            if (!visited[digit].contains(node.cell()))
                reach(node.cell(), digit);
    }
    return countedTwice;
}

bool ForcingChainsSolver::getUnitForcingChains(CandidateModel& model, const CandidateModel& copy,
                                               const ChainQueue& queue, _solve_solution_data_* stats,
                                               _daic_data_* record) {
    const auto emptied = findEmptiedUnit(model, copy);
    if (!emptied)
        return false;
    if (record != nullptr)
        for (const Cell cell : emptied->formerHolders)
            recordChainTo(*record, queue, {cell, emptied->digit});

    const auto [cell, digit] = queue[0].candidate();
    for (const int wrong : queue[0].on ? DigitSet{digit} : model.candidates(cell).without(digit))
        eliminate(model, {cell, wrong}, record);
    report(SudokuSkillType::UnitForcingChains, stats, record);
    return true;
}

bool ForcingChainsSolver::getContradictionForcingChains(CandidateModel& model, const DeletionTally& tally,
                                                        _solve_solution_data_* stats, _daic_data_* record) {
    bool removed = false;
    for (const Cell cell : AllCells)
        for (const int digit : model.candidates(cell))
            if (at(tally, cell)[digit] > 1)
                removed |= eliminate(model, {cell, digit}, record);
    if (removed)
        report(SudokuSkillType::ContradictionForcingChains, stats, record);
    return removed;
}

} // namespace tilvaro
