#include "Generator/Search/ExactCover.h"

// The links are followed millions of times a second, so the loops below index through plain pointers, which stay
// unchecked in a debug build.

namespace tilvaro {

namespace {
constexpr int Root = 0;
constexpr int StepsBetweenPolls = 1024;

/// Before the first restart. Nearly all searches end sooner.
constexpr int PlainSteps = 2000;
} // namespace

void ExactCover::init(int requiredColumns, int optionalColumns) {
    _requiredColumns = requiredColumns;
    _optionalColumns = optionalColumns;
    const int heads = requiredColumns + optionalColumns;

    _nodes.resize(heads + 1);
    Node* const nodes = _nodes.data();
    for (int head = Root; head <= requiredColumns; ++head)
        nodes[head] = {head - 1, head + 1, head, head, head, 0};
    for (int head = requiredColumns + 1; head <= heads; ++head)
        nodes[head] = {head, head, head, head, head, 0};
    nodes[Root].left = requiredColumns;
    nodes[requiredColumns].right = Root;

    _sizes.assign(heads + 1, 0);
    _taken.assign(heads, 0);
    _contradictory = false;
}

bool ExactCover::placeRow(std::span<const int> columns) {
    for (const int column : columns) {
        if (isTaken(column)) {
            _contradictory = true;
            return false;
        }
        _taken[column] = 1;
        cover(column);
    }
    return true;
}

void ExactCover::addRow(std::span<const int> columns, int tag) {
    const std::uint8_t* const taken = _taken.data();
    unsigned clash = 0;
    for (const int column : columns)
        clash |= taken[column];
    if (clash != 0 || columns.empty())
        return;

    const int first = static_cast<int>(_nodes.size());
    for (const int column : columns)
        appendToColumn(column, tag);
    _nodes[first].left = static_cast<int>(_nodes.size()) - 1;
    _nodes.back().right = first;
}

int ExactCover::create_row_head(int column, int tag) {
    const int node = appendToColumn(column, tag);
    _nodes[node].left = _nodes[node].right = node;
    return node;
}

void ExactCover::add_node_to_column(int rowHead, int column) {
    const int node = appendToColumn(column, _nodes[rowHead].tag);
    const int next = _nodes[rowHead].right;
    _nodes[node].left = rowHead;
    _nodes[node].right = next;
    _nodes[rowHead].right = _nodes[next].left = node;
}

/// The new node's row links point at its neighbours in storage.
inline int ExactCover::appendToColumn(int column, int tag) {
    const int head = column + 1;
    const int node = static_cast<int>(_nodes.size());
    const int above = _nodes[head].up;
    _nodes.push_back({node - 1, node + 1, above, head, head, tag});
    Node* const nodes = _nodes.data();
    nodes[above].down = nodes[head].up = node;
    ++_sizes[head];
    return node;
}

void ExactCover::coverHead(int head) {
    Node* const nodes = _nodes.data();
    int* const sizes = _sizes.data();
    sizes[head] += Covered;
    nodes[nodes[head].left].right = nodes[head].right;
    nodes[nodes[head].right].left = nodes[head].left;
    for (int row = nodes[head].down; row != head; row = nodes[row].down) {
        for (int i = nodes[row].right; i != row;) {
            const Node node = nodes[i];
            nodes[node.up].down = node.down;
            nodes[node.down].up = node.up;
            --sizes[node.head];
            i = node.right;
        }
    }
}

void ExactCover::uncoverHead(int head) {
    Node* const nodes = _nodes.data();
    int* const sizes = _sizes.data();
    for (int row = nodes[head].up; row != head; row = nodes[row].up) {
        for (int i = nodes[row].left; i != row;) {
            const Node node = nodes[i];
            nodes[node.up].down = nodes[node.down].up = i;
            ++sizes[node.head];
            i = node.left;
        }
    }
    nodes[nodes[head].left].right = nodes[nodes[head].right].left = head;
    sizes[head] -= Covered;
}

namespace {
/// The best column so far of those looked at.
struct Candidate {
    int head;
    std::int64_t size;
    std::int64_t weight;

    void consider(int other, std::int64_t otherSize, std::int64_t otherWeight) {
        const bool better = otherSize * weight < size * otherWeight && otherSize < ExactCover::Covered;
        head = better ? other : head;
        size = better ? otherSize : size;
        weight = better ? otherWeight : weight;
    }
};
} // namespace

/// The first column with fewest rows for its weight. One that leaves no choice is as good as any, so it ends the
/// search.
///
/// Open columns stand in the ring in the order of their numbers, and the size of a covered one carries `Covered`, so
/// the sizes are read as one plain array rather than by following the ring.
int ExactCover::chooseColumn() const {
    const int* const sizes = _sizes.data();
    const int first = _nodes[Root].right;
    const int end = _requiredColumns + 1;
    int head = first;
    // Blocks of columns at a time, which the compiler compares side by side.
    constexpr int Block = 8;
    for (; head + Block <= end; head += Block) {
        int scarce = 0;
        for (int i = 0; i < Block; ++i)
            scarce |= sizes[head + i] <= 1 ? 1 : 0;
        if (scarce != 0)
            break;
    }
    for (; head < end; ++head)
        if (sizes[head] <= 1)
            return head;

    // Two lanes take every other column, each keeping the first of its best; then the lanes meet.
    const std::int64_t* const weights = _weights.data();
    Candidate even{first, sizes[first], weights[first]};
    Candidate odd = even;
    head = first + 1;
    for (; head + 1 < end; head += 2) {
        even.consider(head, sizes[head], weights[head]);
        odd.consider(head + 1, sizes[head + 1], weights[head + 1]);
    }
    if (head < end)
        even.consider(head, sizes[head], weights[head]);
    const std::int64_t oddScore = odd.size * even.weight;
    const std::int64_t evenScore = even.size * odd.weight;
    return oddScore < evenScore || (oddScore == evenScore && odd.head < even.head) ? odd.head : even.head;
}

// A contradiction in one corner of a sparse board would be met again under every filling of the rest. So a long search
// weighs each column by how often it ran dry, and starts over from time to time to take up the heavy ones first.
ExactCover::Outcome ExactCover::dlx(const Limits& limits) {
    _outcome = {};
    _steps = 0;
    _partialAnswer.clear();
    _weights.assign(_requiredColumns + 1, 1);
    for (_restartAt = PlainSteps; !_contradictory && descend(limits) == Progress::Restart;)
        _restartAt += _restartAt / 2;
    return _outcome;
}

ExactCover::Progress ExactCover::step(const Limits& limits) {
    ++_steps;
    _outcome.cutShort = _steps > limits.steps || (_steps % StepsBetweenPolls == 0 && limits.stop.stop_requested());
    if (_outcome.cutShort)
        return Progress::Over;
    // Starting over after a solution would count it twice.
    return _steps > _restartAt && _outcome.solutions == 0 ? Progress::Restart : Progress::Going;
}

/// Restores the matrix unless the search is over.
ExactCover::Progress ExactCover::descend(const Limits& limits) {
    const Node* const nodes = _nodes.data();
    if (nodes[Root].right == Root) {
        _solution = _partialAnswer;
        return ++_outcome.solutions >= limits.solutions ? Progress::Over : Progress::Going;
    }

    const int head = chooseColumn();
    if (_sizes[head] == 0) {
        _weights[head] += _steps > PlainSteps / 2 ? 1 : 0;
        return Progress::Going;
    }

    Progress progress = Progress::Going;
    coverHead(head);
    for (int row = nodes[head].down; row != head && progress == Progress::Going; row = nodes[row].down) {
        _partialAnswer.push_back(nodes[row].tag);
        for (int i = nodes[row].right; i != row; i = nodes[i].right)
            coverHead(nodes[i].head);
        progress = step(limits);
        if (progress == Progress::Going)
            progress = descend(limits);
        if (progress == Progress::Over)
            return progress;
        for (int i = nodes[row].left; i != row; i = nodes[i].left)
            uncoverHead(nodes[i].head);
        _partialAnswer.pop_back();
    }
    uncoverHead(head);
    return progress;
}

} // namespace tilvaro
