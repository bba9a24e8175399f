#pragma once

#include "Generator/Search/ClueCover.h"
#include "Rules/Regions.h"

#include <functional>

namespace tilvaro {

/// A standard grid with a rule between neighbouring cells.
///
/// Cells that the rule ties closely form a group, and each way to fill a whole group is one row of the matrix, so
/// the search never tries half a group. Between cells of different groups the rule acts through exclusions.
class GroupCover : public ClueCover {
public:
    /// Connected cells, each after the one from which it was reached.
    using Group = std::vector<Cell>;

    /// A digit for each cell of a group, in the group's order.
    using Filling = std::vector<int>;

    /// Reads the variant's marks off a complete grid.
    virtual void analyzeSudoku(CellView answer) = 0;

    /// Also analyses the new grid.
    std::optional<Cells> generateCompleteSudoku() override;

    /// A puzzle with so many holes and, under the marks of its answer, no other answer.
    virtual std::optional<GeneratedPuzzle> generateIncompleteSudoku(int holes) { return finish(digUntilUnique(holes)); }

    const std::vector<Group>& groups() const { return _groups; }
    bool isInGroup(Cell cell) const { return at(_groupOf, cell) != NoGroup; }

    /// Every filling that keeps the givens and, among the group's own cells, the units and the rule.
    std::vector<Filling> getProbableNums(const Group& group, CellView puzzle) const;

    /// The digits that an empty cell may take beside the digits of a grid, by the units and the rule.
    DigitSet getProbableNums(CellView grid, Cell cell) const;

    /// True when no row, column or box holds a digit twice.
    static bool checkError(CellView grid);

protected:
    /// Whether `cell` may hold `digit` while its neighbour at `SideSteps[side]` holds `other`. Asked for both cells.
    using PairRule = std::function<bool(Cell cell, int side, int digit, int other)>;

    /// Whether `cell` and its neighbour at `SideSteps[side]` belong to one group.
    using Link = std::function<bool(Cell cell, int side)>;

    explicit GroupCover(const StopFlag& stop);

    /// Replaces the rule and the groups. A group that reaches `largestGroup` cells ends there.
    void setPairRule(const PairRule& allows, const Link& isLinked, int largestGroup = CellCount);

    /// What the rule alone leaves to a cell beside the digits of a grid.
    DigitSet allowedByRule(CellView grid, Cell cell) const;

    /// Adds a row for each of the fillings. Their givens have been placed already and stay out of the rows.
    void addLinkRow(const Group& group, std::span<const Filling> fillings, CellView puzzle);

    void addOpenCells(CellView puzzle, const Query& query) override;
    void readRow(int tag, Cells& cells) const override;

private:
    static constexpr int NoGroup = -1;

    /// For each side and each digit of the neighbour there, what the cell may hold. Digit 0 is an empty neighbour.
    using Allowed = std::array<std::array<DigitSet, GridSize + 1>, SideSteps.size()>;

    void recurseNode(Cell cell, const Link& isLinked, int largestGroup, Group& group);
    void excludeAcross(Cell cell, int side);
    void fillFrom(const Group& group, CellView puzzle, Cells& trial, Filling& filling,
                  std::vector<Filling>& fillings) const;
    std::vector<Filling> openFillings(const Group& group, CellView puzzle, const Query& query) const;

    GridOf<Allowed> _allowed{};
    GridOf<int> _groupOf{};
    std::vector<Group> _groups;
    std::vector<std::vector<Placement>> _linkRows; ///< of the matrix; row i has the tag -1 - i
};

} // namespace tilvaro
