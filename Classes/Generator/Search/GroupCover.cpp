/*
 * Turns a rule between neighbouring cells into rows and columns of an exact cover. setPairRule
 * tabulates the rule by cell, side and neighbour's digit, joins linked cells into groups, then
 * builds exclusions between cells that share no group. For each search, addOpenCells enters every
 * filling of a group as one row with a negative tag, and the base class adds the rows of the other
 * cells. readRow turns such a tag back into placements through _linkRows, which must therefore
 * match the matrix last built.
 */
#include "Generator/Search/GroupCover.h"

#include "Core/Grid/Unit.h"

#include <algorithm>

namespace tilvaro {

namespace {

constexpr int SideCount = SideSteps.size();

DigitSet digitsSeenFrom(CellView grid, Cell cell) {
    DigitSet seen;
    for (const Cell peer : peersOf(cell))
        if (const int digit = grid[peer.bufferIndex()]; digit != 0)
            seen.insert(digit);
    return seen;
}

} // namespace

GroupCover::GroupCover(const StopFlag& stop) : ClueCover(stop) {
    // The zero-initialised _groupOf would put every cell in group 0. This neutral rule bars and
    // links nothing, so there are no groups or exclusions until a variant sets its own.
    setPairRule([](Cell, int, int, int) { return true; }, [](Cell, int) { return false; });
}

std::optional<Cells> GroupCover::generateCompleteSudoku() {
    std::optional<Cells> grid = ClueCover::generateCompleteSudoku();
    if (grid)
        analyzeSudoku(*grid);
    return grid;
}

void GroupCover::setPairRule(const PairRule& allows, const Link& isLinked, int largestGroup) {
    for (const Cell cell : AllCells) {
        at(_groupOf, cell) = NoGroup;
        for (int side = 0; side < SideCount; ++side) {
            auto& allowed = at(_allowed, cell)[side];
            allowed.fill(DigitSet::all());
            for (int other = 1; other <= GridSize && (cell + SideSteps[side]).isOnGrid(); ++other)
                for (const int digit : DigitSet::all())
                    if (!allows(cell, side, digit, other))
                        allowed[other].erase(digit);
        }
    }

    _groups.clear();
    for (const Cell cell : AllCells) {
        if (isInGroup(cell))
            continue;
        Group group;
        recurseNode(cell, isLinked, largestGroup, group);
        // A cell left alone gives its number back and the next group takes it, so a number in
        // _groupOf stays the group's index in _groups.
        if (group.size() > 1)
            _groups.push_back(std::move(group));
        else
            at(_groupOf, cell) = NoGroup;
    }

    // Exclusions come last because excludeAcross skips pairs within one group, which it can tell
    // only once _groupOf is final.
    clearExclusions();
    for (const Cell cell : AllCells)
        for (int side = 0; side < SideCount; ++side)
            excludeAcross(cell, side);
}

// All levels share the group, so the size test also counts cells added by deeper calls. With a
// limit of 3, a chain of five linked cells walked from one end gives a group of three and one of
// two, and the rule between those two acts through exclusions.
void GroupCover::recurseNode(Cell cell, const Link& isLinked, int largestGroup, Group& group) {
    at(_groupOf, cell) = static_cast<int>(_groups.size());
    group.push_back(cell);
    for (int side = 0; side < SideCount && std::ssize(group) < largestGroup; ++side)
        if (const Cell next = cell + SideSteps[side]; next.isOnGrid() && !isInGroup(next) && isLinked(cell, side))
            recurseNode(next, isLinked, largestGroup, group);
}

/// Each digit of the neighbour shares a column with the digits that it rules out in the cell.
void GroupCover::excludeAcross(Cell cell, int side) {
    const Cell neighbour = cell + SideSteps[side];
    // Each pair is handled once, from its lesser cell. Only that cell's table is read, so the rule
    // has to say the same from both sides.
    if (!neighbour.isOnGrid() || neighbour < cell || (isInGroup(cell) && at(_groupOf, cell) == at(_groupOf, neighbour)))
        return;
    for (const int other : DigitSet::all()) {
        std::vector<Placement> clash{{neighbour.bufferIndex(), other}};
        // If a 3 in the neighbour rules out 2 and 4 here, one column joins that 3 with this cell's
        // 2 and 4. Since a cell takes one digit anyway, sharing the column forbids nothing more.
        for (const int digit : (~at(_allowed, cell)[side][other]).without(other))
            clash.push_back({cell.bufferIndex(), digit});
        if (clash.size() > 1)
            addExclusion(clash);
    }
}

DigitSet GroupCover::getProbableNums(CellView grid, Cell cell) const {
    return allowedByRule(grid, cell) - digitsSeenFrom(grid, cell);
}

DigitSet GroupCover::allowedByRule(CellView grid, Cell cell) const {
    DigitSet digits = DigitSet::all();
    for (int side = 0; side < SideCount; ++side)
        if (const Cell neighbour = cell + SideSteps[side]; neighbour.isOnGrid())
            digits &= at(_allowed, cell)[side][grid[neighbour.bufferIndex()]];
    return digits;
}

std::vector<GroupCover::Filling> GroupCover::getProbableNums(const Group& group, CellView puzzle) const {
    std::vector<Filling> fillings;
    Cells trial(CellCount);
    Filling filling;
    fillFrom(group, puzzle, trial, filling, fillings);
    return fillings;
}

void GroupCover::fillFrom(const Group& group, CellView puzzle, Cells& trial, Filling& filling,
                          std::vector<Filling>& fillings) const {
    if (filling.size() == group.size()) {
        fillings.push_back(filling);
        return;
    }
    const Cell cell = group[filling.size()];
    const int given = puzzle[cell.bufferIndex()];
    // The candidates reflect only the group's cells filled so far, as trial starts blank. A given
    // is tested against them too, so one that breaks a unit or the rule leaves no filling.
    for (const int digit : getProbableNums(trial, cell)) {
        if (given != 0 && digit != given)
            continue;
        trial[cell.bufferIndex()] = digit;
        filling.push_back(digit);
        fillFrom(group, puzzle, trial, filling, fillings);
        filling.pop_back();
    }
    // Otherwise the next digit tried in an earlier cell would be judged beside this stale one.
    trial[cell.bufferIndex()] = 0;
}

bool GroupCover::checkError(CellView grid) {
    return std::ranges::none_of(AllCells, [&](Cell cell) {
        const int digit = grid[cell.bufferIndex()];
        return digit != 0 && digitsSeenFrom(grid, cell).contains(digit);
    });
}

void GroupCover::addLinkRow(const Group& group, std::span<const Filling> fillings, CellView puzzle) {
    std::vector<int> columns;
    for (const Filling& filling : fillings) {
        std::vector<Placement>& placements = _linkRows.emplace_back();
        columns.clear();
        for (size_t i = 0; i < group.size(); ++i) {
            const Placement placement{group[i].bufferIndex(), filling[i]};
            if (puzzle[placement.cell] != 0)
                continue;
            placements.push_back(placement);
            columns.insert(columns.end(), columnsOf(placement).begin(), columnsOf(placement).end());
        }
        // The size includes the row just stored, so the first row gets tag -1 and the second -2,
        // which readRow maps back to indices 0 and 1.
        addRow(columns, -static_cast<int>(_linkRows.size()));
    }
}

/// The group's fillings, less those with the banned digit.
std::vector<GroupCover::Filling> GroupCover::openFillings(const Group& group, CellView puzzle,
                                                          const Query& query) const {
    std::vector<Filling> fillings = getProbableNums(group, puzzle);
    for (size_t i = 0; query.banned && i < group.size(); ++i)
        if (group[i].bufferIndex() == query.banned->cell)
            std::erase_if(fillings, [&](const Filling& filling) { return filling[i] == query.banned->digit; });
    return fillings;
}

void GroupCover::addOpenCells(CellView puzzle, const Query& query) {
    _linkRows.clear();
    Cells outsideGroups(puzzle.begin(), puzzle.end());
    std::vector<std::vector<Filling>> fillings;
    for (const Group& group : _groups) {
        std::vector<Filling>& own = fillings.emplace_back(openFillings(group, puzzle, query));
        if (own.empty()) {
            // Givens that break the rule would go unnoticed, having no rows: leave a column that nothing covers.
            init(1);
            return;
        }
        const auto preferred = std::ranges::find_if(own, [&](const Filling& filling) {
            return !query.preferred.empty() && std::ranges::equal(filling, group, {}, {}, [&](Cell cell) {
                return query.preferred[cell.bufferIndex()];
            });
        });
        // The preferred filling gets its row ahead of the group's others and of the base class's
        // rows. It is then erased, because a second row for it would count the same solution
        // twice.
        if (preferred != own.end()) {
            addLinkRow(group, {preferred, 1}, puzzle);
            own.erase(preferred);
        }
        // A nonzero mark makes the group's cells look filled, so the base class adds no
        // single-digit rows for them.
        for (const Cell cell : group)
            outsideGroups[cell.bufferIndex()] = 1;
    }

    ClueCover::addOpenCells(outsideGroups, query);
    for (size_t i = 0; i < _groups.size(); ++i)
        addLinkRow(_groups[i], fillings[i], puzzle);
}

void GroupCover::readRow(int tag, Cells& cells) const {
    ClueCover::readRow(tag, cells);
    if (tag < 0)
        for (const Placement placement : _linkRows[-1 - tag])
            cells[placement.cell] = placement.digit;
}

} // namespace tilvaro
