#pragma once

#include "Rules/BoardData.h"

#include <optional>
#include <span>
#include <vector>

namespace tilvaro {

/// A killer cage, beside its cells in `VariantRules::regions`.
struct Cage {
    int total = 0;
    Cell labelCell; ///< the leftmost cell of its highest row
};

/// What is wrong on a board.
struct RuleErrors {
    /// The player's cells to mark, each once, in the order of the layout.
    std::vector<Cell> cells;
    /// Killer: the cages whose digits exceed their total, or reach it with cells to spare.
    std::vector<int> cages;
    /// Killer: the selected cell's digit alone exceeds its cage's total.
    bool selectedTooLarge = false;
    /// Whether any rule is broken, even if only between cells that cannot be marked.
    bool any = false;
};

/// The rules of one puzzle, the same in every look. A board hands in its cells, in the order of `layout().cells()`.
class VariantRules {
public:
    /// The rules before a puzzle has arrived: fixed regions only.
    explicit VariantRules(SudokuType type = SudokuType::Standard) : VariantRules(BoardData(type)) {}
    explicit VariantRules(BoardData data);

    const BoardData& data() const { return _data; }
    const BoardLayout& layout() const { return _data.layout(); }

    /// The variant's numbered regions: those of `extraRegions`, the killer's cages, or the jigsaw's pieces.
    const std::vector<Region>& regions() const { return _regions; }

    /// The cells of one of them; none for an index out of range.
    Region region(int index) const;

    /// The indexes of the regions that hold `cell`, ascending.
    std::vector<int> regionsAt(Cell cell) const;

    /// Every group in which no digit may repeat: the layout's units (for a jigsaw without the boxes), then `regions`.
    const std::vector<Region>& units() const { return _units; }

    /// The cells whose notes lose a digit placed in `cell`, itself included. None outside the board, and none on the
    /// 8x8, inequality and training boards. Knight moves do not count.
    std::vector<Cell> relatedCells(Cell cell) const;

    /// Anti-knight: the cells a knight's move away, in the order of `KnightSteps`. None on other boards.
    std::vector<Cell> knightTargets(Cell cell) const;

    /// Killer: one for each region.
    const std::vector<Cage>& cages() const { return _cages; }

    // Marks. All are false or 0 outside the board and on the boards of other variants.

    /// On the odd/even board the two kinds of mark differ in parity, but either may be the odd one.
    bool isOddItem(Cell cell) const;
    bool isEvenItem(Cell cell) const;
    bool isMasked(Cell cell) const { return _data.isMasked(cell); }

    /// Consecutive: whether a bar lies between two neighbours.
    bool hasBar(Cell cell, Cell neighbour) const;

    /// Inequality: positive when the cell must exceed its neighbour at `SideSteps[side]`, negative when the reverse.
    int signAt(Cell cell, int side) const;

    /// The consecutive and non-consecutive rules are only checked while a cell is selected.
    RuleErrors check(std::span<const CellState> cells, std::optional<Cell> selected = std::nullopt) const;

    /// Whether no cell is in notes mode and each of the player's cells holds its answer.
    bool isComplete(std::span<const CellState> cells) const;

private:
    int markAt(Cell cell) const;

    BoardData _data;
    std::vector<Region> _regions;
    std::vector<Region> _units;
    std::vector<Cage> _cages;
};

} // namespace tilvaro
