/*
 * Finds alternating inference chains by taking one candidate as false and following what that
 * implies, breadth first, through nodes that are false and true in turn. Each queued node points
 * to its parent, so a finished chain is read back from its end. A chain pays off when it rules out
 * a peer of the start with the same digit, contradicts itself or closes into a loop;
 * `delNodeInAic`, `getShortestAic` and `getLoopAic` then change the model and report the step. The
 * queue describes the candidates as they were at the outset, so a search stops once the model has
 * changed.
 */
#include "Solver/Techniques/AlternatingChains.h"

namespace tilvaro {
namespace {

using enum SudokuSkillType;
using Meeting = AlternatingChains::Meeting;

/// The candidates along a chain, from its end backwards. A chain enters a cell once and has two nodes there at most.
using Path = BoundedList<Candidate, 2 * CellCount + 1>;

/// Appends node `first` and its ancestors, up to `last`.
void appendNodes(Path& path, const ChainQueue& queue, int first, int last = 0) {
    queue.walkBack(
        first, [&](const ChainNode& node) { path.push_back(node.candidate()); }, last);
}

/// The path from `meeting` over `node` back to where the chain took `meeting` as false, if it did.
std::optional<Path> closedPath(const ChainQueue& queue, int node, Candidate meeting) {
    for (int index = node; index != ChainNode::NoParent; index = queue[index].parent) {
        // A node that took the meeting as true does not count, so the result is empty when the
        // chain holds no false one.
        if (queue[index].candidate() == meeting && !queue[index].on) {
            // The meeting stands at both ends, so a path has one entry more than it has links.
            Path path;
            path.push_back(meeting);
            appendNodes(path, queue, node, index);
            return path;
        }
    }
    return std::nullopt;
}

/// Removes the candidate and lists it. False when it was not there.
bool eliminate(CandidateModel& model, Candidate candidate, _aic_data_* record) {
    if (!model.remove(candidate.cell, candidate.digit))
        return false;
    // A full record drops the entry, but the candidate is gone from the model all the same and the
    // result is still true.
    if (record != nullptr && record->elimCount < std::ssize(record->elimDigit)) {
        record->elimDigit[record->elimCount] = candidate.digit;
        recordElimination(*record, candidate.cell);
    }
    return true;
}

void report(SudokuSkillType skill, const Path& path, _solve_solution_data_* stats, _aic_data_* record) {
    countStep(stats, skill);
    if (record == nullptr)
        return;
    record->skill = skill;
    for (const auto [cell, digit] : path) {
        if (record->chainLength < std::ssize(record->chainDigit))
            record->chainDigit[record->chainLength] = digit;
        appendCell(record->chainX, record->chainY, record->chainLength, cell);
    }
}

/// The name of a chain from the start, `body.back()`, to the true node `body[0]` that rules out `end`.
SudokuSkillType classify(const CandidateModel& model, const Path& body, Candidate end) {
    // Neighbouring nodes in one cell are merged. The list runs from the end of the chain, so with
    // four cells `cells[3]` is the start and `cells[2]` the next cell that the chain reaches.
    BoundedList<Cell, CellCount> cells;
    for (const Candidate node : body)
        if (cells.empty() || cells.back() != node.cell)
            cells.push_back(node.cell);

    const DigitSet atStart = model.candidates(body.back().cell);
    const DigitSet atLast = model.candidates(body[0].cell);
    // A W-wing on the pair 1 and 2 runs: 1 false and 2 true in cell A, 2 false in B, 2 true in C,
    // 2 false and 1 true in D. That makes four cells, and D holds the same pair as A.
    if (cells.size() == 4 && body[0].digit == end.digit && atStart.size() == 2) {
        if (atLast == atStart)
            return WWing;
        if (model.candidates(cells[2]).containsAll(atStart) && !atLast.containsAll(atStart))
            return MWing;
    }
    if (body.size() == 6) {
        if (cells.size() == 4 && body[5].digit != body[4].digit && body[3].digit != body[2].digit)
            return HWing;
        // Six nodes in five cells leave just one link that stays inside a cell.
        if (cells.size() == 5 && end.cell == body[0].cell)
            return body[3].digit == body[4].digit ? SWing : LWing;
    }
    // An XY-chain has two nodes in each cell, so one through three bivalue cells has a body of six
    // nodes.
    const bool allBivalue = std::ranges::all_of(cells, [&](Cell cell) { return model.count(cell) == 2; });
    return allBivalue && body.size() == 2 * cells.size() ? XYChain : Aic;
}

/// In a closed loop exactly one end of every link is true.
bool eliminateAlongLink(CandidateModel& model, Candidate a, Candidate b, _aic_data_* record) {
    bool removed = false;
    // A link on 7 between r1c1 and r1c5 can clear 7 from the rest of row 1. A link between 2 and 5
    // inside a cell that holds 2, 5 and 8 clears the 8.
    if (a.digit == b.digit) {
        for (const Cell cell : withChoice(model, peersOf(a.cell) & peersOf(b.cell) & model.holders(a.digit)))
            removed |= eliminate(model, {cell, a.digit}, record);
    } else if (const DigitSet ends{a.digit, b.digit}; model.candidates(a.cell).containsAll(ends)) {
        for (const int digit : model.candidates(a.cell) - ends)
            removed |= eliminate(model, {a.cell, digit}, record);
    }
    return removed;
}

/// The nearest ancestor of `node` that lies in `cell`.
const ChainNode* ancestorIn(const ChainQueue& queue, int node, Cell cell) {
    // Begins at the parent, so the node itself never counts.
    for (int index = queue[node].parent; index != ChainNode::NoParent; index = queue[index].parent)
        if (queue[index].cell() == cell)
            return &queue[index];
    return nullptr;
}

// One search from one start. A candidate is queued at most once as false and once as true, which
// bounds the search, and breadth-first order means that it is first reached by a shortest chain.
// The meeting rule decides what happens when a chain comes back to a cell it has been in.
class Search {
public:
    using MeetingRule = Meeting (*)(const ChainQueue& queue, int node, Candidate target);

    Search(CandidateModel& model, MeetingRule meet, _solve_solution_data_* stats, _aic_data_* record)
        : _model(model), _meet(meet), _stats(stats), _record(record) {}

    bool run(Candidate start) {
        enqueue(start, /*on=*/false, ChainNode::NoParent);
        for (int index = 0; index < _queue.size(); ++index) {
            // Whether the start is true or false, this candidate is false: a true start rules out
            // its peers, and a false one leads here along the chain.
            const ChainNode& node = _queue[index];
            if (!node.on && node.digit == start.digit && peersOf(start.cell).contains(node.cell()))
                return AlternatingChains::delNodeInAic(_model, _queue, index, _stats, _record);
            if (expand(index))
                return true;
        }
        return false;
    }

private:
    /// Follows the links of a node. True when one of them ended the search.
    bool expand(int index) {
        // A copy, because following the links adds to the queue.
        const ChainNode node = _queue[index];
        // A candidate that is queued already matters only if this very chain took it as false and may close there.
        const CellSet skipped = visited(node.digit, !node.on) - takenAsFalse(index);
        if (followUnitLinks(_model, node.candidate(), node.on, skipped, [&](Cell cell) {
                return follow(index, {cell, node.digit});
            }))
            return true;
        // These links stay in the cell, so there is no re-entry for the meeting rule to judge.
        for (const int digit : cellLinks(_model, node.candidate(), node.on))
            enqueue({node.cell(), digit}, !node.on, index);
        return false;
    }

    /// The cells in which the chain, before the node's parent, took the node's digit as false.
    CellSet takenAsFalse(int index) const {
        CellSet cells;
        if (const ChainNode& node = _queue[index]; node.parent != ChainNode::NoParent) {
            _queue.walkBack(_queue[node.parent].parent, [&](const ChainNode& ancestor) {
                if (ancestor.digit == node.digit && !ancestor.on)
                    cells.insert(ancestor.cell());
            });
        }
        return cells;
    }

    bool follow(int index, Candidate target) {
        // True only when the model has changed. A meeting that yields nothing is not queued, and
        // the search goes on with the next link.
        switch (_meet(_queue, index, target)) {
        case Meeting::None: enqueue(target, !_queue[index].on, index); return false;
        case Meeting::Contradiction:
            return AlternatingChains::getShortestAic(_model, _queue, index, target, _stats, _record);
        case Meeting::Loop: return AlternatingChains::getLoopAic(_model, _queue, index, target, _stats, _record);
        case Meeting::Blocked: break;
        }
        return false;
    }

    void enqueue(Candidate candidate, bool on, int parent) {
        CellSet& cells = visited(candidate.digit, on);
        if (cells.contains(candidate.cell))
            return;
        cells.insert(candidate.cell);
        _queue.add(candidate, on, parent);
    }

    CellSet& visited(int digit, bool on) { return on ? _trueNodes[digit] : _falseNodes[digit]; }

    CandidateModel& _model;
    MeetingRule _meet;
    _solve_solution_data_* _stats;
    _aic_data_* _record;
    ChainQueue _queue;
    // Indexed by digit, hence the extra slot at 0.
    std::array<CellSet, GridSize + 1> _trueNodes;
    std::array<CellSet, GridSize + 1> _falseNodes;
};

} // namespace

bool AlternatingChains::aic(CandidateModel& model, _solve_solution_data_* stats, _aic_data_* record) {
    return searchFromEachCandidate(model, [&](Candidate start) { return findAic2(model, start, stats, record); });
}

bool AlternatingChains::findAic2(CandidateModel& model, Candidate start, _solve_solution_data_* stats,
                                 _aic_data_* record) {
    return Search(model, isNodeInAic2, stats, record).run(start);
}

// As `findAic2`, but with the rule that never reports a loop.
bool AlternatingChains::findAic(CandidateModel& model, Candidate start, _solve_solution_data_* stats,
                                _aic_data_* record) {
    return Search(model, isNodeInAic, stats, record).run(start);
}

bool AlternatingChains::delNodeInAic(CandidateModel& model, const ChainQueue& queue, int end,
                                     _solve_solution_data_* stats, _aic_data_* record) {
    const Candidate start = queue[0].candidate();
    const int parent = queue[end].parent;
    // `expand` queues all children of a node in one run, so the siblings that the same chain rules
    // out follow directly after `end`. Earlier siblings have already failed this test in `run`.
    for (int index = end; index < queue.size() && queue[index].parent == parent; ++index)
        if (queue[index].digit == start.digit && queue[index].cell().sees(start.cell))
            eliminate(model, queue[index].candidate(), record);

    // Starts at the parent, the true node that does the ruling out, because `classify` expects a
    // body without the eliminated end.
    Path body;
    appendNodes(body, queue, parent);
    const SudokuSkillType skill = classify(model, body, queue[end].candidate());
    // These two end on different digits in cells that see each other, so each end rules its digit out of the other.
    if (skill == SWing || skill == LWing)
        eliminate(model, {start.cell, body[0].digit}, record);

    Path chain;
    appendNodes(chain, queue, end);
    report(skill, chain, stats, record);
    return true;
}

// Walks the loop link by link and clears what each one rules out. A loop that removes nothing is
// neither counted nor recorded, and the false result lets the search continue.
bool AlternatingChains::getLoopAic(CandidateModel& model, const ChainQueue& queue, int node, Candidate meeting,
                                   _solve_solution_data_* stats, _aic_data_* record) {
    const auto loop = closedPath(queue, node, meeting);
    if (!loop)
        return false;
    bool removed = false;
    int cellChanges = 0;
    for (int i = 1; i < loop->size(); ++i) {
        const Candidate from = (*loop)[i - 1];
        const Candidate to = (*loop)[i];
        cellChanges += from.cell != to.cell ? 1 : 0;
        if (const bool isClosingLink = i + 1 == loop->size(); !isClosingLink)
            removed |= eliminateAlongLink(model, from, to, record);
    }
    if (removed)
        report(loop->size() == 2 * cellChanges ? XYCycle : ContinuousNiceLoop, *loop, stats, record);
    return removed;
}

bool AlternatingChains::getShortestAic(CandidateModel& model, const ChainQueue& queue, int node, Candidate meeting,
                                       _solve_solution_data_* stats, _aic_data_* record) {
    const auto chain = closedPath(queue, node, meeting);
    // Taking the meeting as false has led to it being true, so it is true and the other digits of
    // its cell go. If it was alone there already, nothing is gained and the search continues.
    if (!chain || model.removeAll(meeting.cell, DigitSet::all().without(meeting.digit)).empty())
        return false;
    if (record != nullptr) {
        // This is the digit that stays, while the cell listed beside it is the one that lost its
        // other candidates.
        record->digit = meeting.digit;
        recordElimination(*record, meeting.cell);
    }
    report(Aic, *chain, stats, record);
    return true;
}

Meeting AlternatingChains::isNodeInAic2(const ChainQueue& queue, int node, Candidate target) {
    const ChainNode& from = queue[node];
    const ChainNode* ancestor = ancestorIn(queue, node, target.cell);
    // Stepping straight back to the parent closes nothing, and `enqueue` drops it as already
    // queued. The null test has to come first, since the start has no parent to look up.
    if (ancestor == nullptr || ancestor == &queue[from.parent])
        return Meeting::None;
    // Going on would enter the cell a second time with another digit.
    if (ancestor->digit != target.digit)
        return Meeting::Blocked;
    // A false node makes the target true, yet the chain had taken that same candidate as false.
    if (!from.on && !ancestor->on)
        return Meeting::Contradiction;
    // The target would get the value opposite to that of `from`, so the chain agrees with itself
    // when the ancestor has that value too.
    return from.on != ancestor->on ? Meeting::Loop : Meeting::Blocked;
}

// The stricter rule: every return to a cell of the chain is blocked unless it is a contradiction,
// so what `isNodeInAic2` calls a loop, or a step back to the parent, ends here as `Blocked`.
Meeting AlternatingChains::isNodeInAic(const ChainQueue& queue, int node, Candidate target) {
    if (ancestorIn(queue, node, target.cell) == nullptr)
        return Meeting::None;
    return isNodeInAic2(queue, node, target) == Meeting::Contradiction ? Meeting::Contradiction : Meeting::Blocked;
}

} // namespace tilvaro
