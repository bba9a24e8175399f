/*
 * Follows one digit from a start cell assumed false, turning cells true and false in turn, and
 * removes the digit where it fails either way. xchain runs the breadth-first findXChain from the
 * candidates; that one spreads through a ChainQueue and ends in concludeChain at the first false
 * peer of the start. The overload with a length limit runs DepthFirstSearch, which keeps the
 * current path and hands it over for the record. Both change the model only after their search has
 * ended.
 */
#include "Solver/Techniques/XChains.h"

#include "Solver/Techniques/ChainQueue.h"

namespace tilvaro {
namespace {

// concludeChain passes no targets, as it has recorded its eliminations one at a time.
void report(int digit, CellSet targets, _solve_solution_data_* stats, _xchain_data_* record) {
    countStep(stats, SudokuSkillType::XChain);
    if (record == nullptr)
        return;
    record->skill = SudokuSkillType::XChain;
    record->digit = digit;
    recordEliminations(*record, targets);
}

void recordLink(_xchain_data_* record, Cell cell) {
    if (record != nullptr)
        appendCell(record->chainX, record->chainY, record->chainLength, cell);
}

bool isFalsePeer(const ChainNode& node, Cell start) {
    return !node.on && peersOf(start).contains(node.cell());
}

/// Node `end` is the first false peer of the start; any others still waiting in the queue go with it.
void concludeChain(CandidateModel& model, const ChainQueue& queue, int end, _solve_solution_data_* stats,
                   _xchain_data_* record) {
    const auto [start, digit] = queue[0].candidate();
    queue.walkBack(queue[end].parent, [&](const ChainNode& node) { recordLink(record, node.cell()); });
    // Nodes before `end` were tested on their way out of the queue, so only the later ones remain.
    for (int index = end; index < queue.size(); ++index) {
        if (!isFalsePeer(queue[index], start))
            continue;
        model.remove(queue[index].cell(), digit);
        if (record != nullptr)
            recordElimination(*record, queue[index].cell());
    }
    report(digit, {}, stats, record);
}

// Serves one run: _aborted is not reset, and the path of a success stays for the caller to read.
class DepthFirstSearch {
public:
    DepthFirstSearch(const CandidateModel& model, Candidate start, int maxLength)
        : _model(model), _start(start), _maxLength(maxLength) {}

    /// Returns the cells that lose the digit, and leaves the chain in `path`; none when there is no chain.
    CellSet run() { return visit(_start.cell, /*on=*/false); }
    const BoundedList<Cell, CellCount>& path() const { return _path; }

private:
    CellSet visit(Cell cell, bool on) {
        _path.push_back(cell);
        // Only a true cell ends a chain: then either it or the start holds the digit.
        CellSet targets = on ? peersOf(_start.cell) & peersOf(cell) & _model.holders(_start.digit) : CellSet{};
        // A limit of 4 admits a path of false, true, false, true; its fourth cell is not extended.
        if (targets.empty() && (_maxLength == 0 || _path.size() < _maxLength))
            targets = extend(cell, on);
        if (targets.empty())
            _path.pop_back();
        return targets;
    }

    CellSet extend(Cell cell, bool on) {
        // Two true cells that see each other contradict the assumption about the start. The search
        // then unwinds without a result instead of building on it.
        if (on && seesTrueCell(cell))
            _aborted = true;
        for (const Unit unit : {Unit::column(cell.x), Unit::row(cell.y), Unit::box(cell.box())}) {
            // A false cell passes the chain on only where the unit has two places for the digit,
            // which makes the other one true. A true cell makes the other holders in its units
            // false, however many there are.
            if (!on && !_model.isConjugate(unit, _start.digit))
                continue;
            for (const Cell next : inUnitOrder(unit, _model.holders(_start.digit)))
                if (!_aborted && std::ranges::find(_path, next) == _path.end())
                    if (const CellSet targets = visit(next, !on); !targets.empty())
                        return targets;
        }
        return {};
    }

    /// Every second cell of the path is true.
    bool seesTrueCell(Cell cell) const {
        for (int index = 1; index < _path.size(); index += 2)
            if (_path[index].sees(cell))
                return true;
        return false;
    }

    const CandidateModel& _model;
    Candidate _start;
    int _maxLength;
    BoundedList<Cell, CellCount> _path;
    bool _aborted = false;
};

} // namespace

bool XChains::xchain(CandidateModel& model, _solve_solution_data_* stats, _xchain_data_* record) {
    return searchFromEachCandidate(model, [&](Candidate start) { return findXChain(model, start, stats, record); });
}

bool XChains::findXChain(CandidateModel& model, Candidate start, _solve_solution_data_* stats, _xchain_data_* record) {
    ChainQueue queue;
    queue.add(start, /*on=*/false, ChainNode::NoParent);
    // Cells are marked when queued, so each gets one state, the start is not reached again and the
    // loop must end.
    CellSet visited{start.cell};
    for (int index = 0; index < queue.size(); ++index) {
        const ChainNode node = queue[index];
        if (isFalsePeer(node, start.cell)) {
            concludeChain(model, queue, index, stats, record);
            return true;
        }
        followUnitLinks(model, node.candidate(), node.on, visited, [&](Cell next) {
            visited.insert(next);
            queue.add({next, start.digit}, !node.on, index);
            return false;
        });
    }
    return false;
}

bool XChains::findXChain(CandidateModel& model, Candidate start, int maxLength, _solve_solution_data_* stats,
                         _xchain_data_* record) {
    DepthFirstSearch search(model, start, maxLength);
    const CellSet targets = search.run();
    if (targets.empty())
        return false;
    model.removeFromAll(targets, start.digit);
    for (const Cell cell : search.path())
        recordLink(record, cell);
    report(start.digit, targets, stats, record);
    return true;
}

} // namespace tilvaro
