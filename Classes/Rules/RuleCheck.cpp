/*
 * Checks a board against the rules of its puzzle. VariantRules::check makes a RuleCheck for one
 * call, looks for repeated digits on every board, then runs at most one further pass chosen by the
 * type. The passes record wrong cells through blame, or wrong cages directly, and finish turns
 * those records into the result. Digit 0 stands for an empty cell throughout.
 */
#include "Rules/VariantRules.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>

namespace tilvaro {
namespace {

/// One pass over a board's cells, collecting what breaks the rules.
class RuleCheck {
public:
    RuleCheck(const VariantRules& rules, std::span<const CellState> cells)
        : _rules(rules), _layout(rules.layout()), _cells(cells), _isWrong(cells.size()) {
        assert(cells.size() == _layout.cells().size());
    }

    // Counts first and blames second, so that all copies of a digit are caught, the earliest
    // included. Empty cells gather in counts[0], which is never read as a clash.
    void repeats() {
        for (const Region& unit : _rules.units()) {
            std::array<int, GridSize + 1> counts{};
            for (const Cell cell : unit)
                ++counts[digitAt(cell)];
            for (const Cell cell : unit)
                if (digitAt(cell) != 0 && counts[digitAt(cell)] > 1)
                    blame(cell);
        }
    }

    /// Blames each entry that clashes with a digit one step away: `clashes(cell, index of the step, difference)`.
    template <class Clash>
    void neighbours(std::span<const Step> steps, Clash clashes) {
        for (const Cell cell : AllCells)
            for (int step = 0; entryAt(cell) != 0 && step < std::ssize(steps); ++step) {
                // Only the cell being visited is blamed. When both cells are entries, the other
                // gets its turn later in the loop, provided the steps also lead back.
                const Cell other = cell + steps[step];
                if (other.isOnGrid() && digitAt(other) != 0 && clashes(cell, step, digitAt(cell) - digitAt(other)))
                    blame(cell);
            }
    }

    void fixedParity() {
        for (const Cell cell : AllCells)
            if (entryAt(cell) != 0 && (entryAt(cell) % 2 == 0 ? _rules.isOddItem(cell) : _rules.isEvenItem(cell)))
                blame(cell);
    }

    /// Either kind of mark may be the odd one, so when the entries disagree there is no telling which is wrong.
    void oppositeParities() {
        std::vector<Cell> entries;
        std::array<bool, 2> claimed{};
        for (const Cell cell : AllCells)
            if (entryAt(cell) != 0 && (_rules.isOddItem(cell) || _rules.isEvenItem(cell))) {
                entries.push_back(cell);
                // Index 1 collects entries that make the first kind even, index 0 those that make
                // it odd. A 4 on an odd item gives (4 + 1) % 2 = 1 and a 3 on an even item gives 3
                // % 2 = 1, so these agree.
                claimed[(entryAt(cell) + (_rules.isOddItem(cell) ? 1 : 0)) % 2] = true;
            }
        if (claimed[0] && claimed[1])
            for (const Cell cell : entries)
                blame(cell);
    }

    void cageSums(std::optional<Cell> selected) {
        // Cages and regions run in parallel: cage i has its total in cages()[i] and its cells in
        // regions()[i].
        for (int index = 0; index < std::ssize(_rules.cages()); ++index) {
            const int total = _rules.cages()[index].total;
            int sum = 0;
            bool hasOpenCell = false;
            for (const Cell cell : _rules.regions()[index]) {
                sum += digitAt(cell);
                hasOpenCell |= digitAt(cell) == 0;
                // Without a selection the optional is empty and equals no cell, so this test never
                // holds.
                if (cell == selected && digitAt(cell) > total) {
                    _errors.selectedTooLarge = true;
                    blame(cell);
                }
            }
            // An open cell still needs at least 1. With a total of 10, the digits 4 and 6 beside
            // an empty cell already break the cage, though the sum fits.
            if (sum > total || (sum == total && hasOpenCell)) {
                _errors.cages.push_back(index);
                _errors.any = true;
            }
        }
    }

    // Moves the errors out, so it must be the last call. Givens may have been blamed too; they are
    // left out of the list here, but have already set any.
    RuleErrors finish() {
        for (size_t index = 0; index < _cells.size(); ++index)
            if (_isWrong[index] && _cells[index].owner == CellOwner::Player)
                _errors.cells.push_back(_layout.cells()[index]);
        return std::move(_errors);
    }

private:
    int digitAt(Cell cell) const { return _cells[_layout.indexOf(cell)].digit(); }

    /// The digit if the player entered it, else 0.
    int entryAt(Cell cell) const {
        return _cells[_layout.indexOf(cell)].owner == CellOwner::Player ? digitAt(cell) : 0;
    }

    void blame(Cell cell) {
        _isWrong[_layout.indexOf(cell)] = true;
        _errors.any = true;
    }

    const VariantRules& _rules;
    const BoardLayout& _layout;
    std::span<const CellState> _cells;
    std::vector<bool> _isWrong;
    RuleErrors _errors;
};

} // namespace

RuleErrors VariantRules::check(std::span<const CellState> cells, std::optional<Cell> selected) const {
    RuleCheck check(*this, cells);
    check.repeats();
    switch (_data.type()) {
    case SudokuType::Killer: check.cageSums(selected); break;
    case SudokuType::Odd:
    case SudokuType::Even: check.fixedParity(); break;
    case SudokuType::OddEven: check.oppositeParities(); break;
    case SudokuType::AntiKnight:
        // The difference is 0 only for equal digits, the one thing forbidden a knight's move
        // apart.
        check.neighbours(KnightSteps, [](Cell, int, int difference) { return difference == 0; });
        break;
    case SudokuType::Consecutive:
    case SudokuType::NonConsecutive:
        // A non-consecutive board is a consecutive one without bars.
        if (selected)
            check.neighbours(SideSteps, [this](Cell cell, int side, int difference) {
                // A clash is a mismatch in either direction: 4 beside 5 without a bar, or 4 beside
                // 7 with one. On a non-consecutive board hasBar is false, so every difference of 1
                // clashes.
                return (std::abs(difference) == 1) != hasBar(cell, cell + SideSteps[side]);
            });
        break;
    case SudokuType::Inequality:
        check.neighbours(SideSteps, [this](Cell cell, int side, int difference) {
            // Sign 0 sets no condition. With a sign either way, equal digits clash as well.
            const int sign = signAt(cell, side);
            return (sign > 0 && difference <= 0) || (sign < 0 && difference >= 0);
        });
        break;
    default: break;
    }
    return check.finish();
}

} // namespace tilvaro
