/*
 * Fills, counts and judges standard grids, mostly through one recursive walk over the cells in
 * buffer order. The walk keeps the digits of rows, columns and boxes in sets beside the grid, so a
 * cell's candidates come from a union of three sets. Its callers differ in how the next digit is
 * chosen, at random for filling and ascending for counting, and in how many completions they want.
 * Puzzle making digs holes into a complete grid until the count is exactly one, while the
 * `GridCover` solver serves `getSudokuAnswer` alone.
 */
#include "Generator/Search/Sudoku.h"

#include "Generator/Search/GridCover.h"

#include <algorithm>
#include <iostream>

namespace tilvaro {

namespace {

/// The digits that stand in each row, column and box.
class UsedDigits {
public:
    // Sets keep no count, so a digit given twice in a unit leaves no trace of the clash.
    explicit UsedDigits(const Grid& grid) {
        for (const Cell cell : AllCells)
            if (at(grid, cell) > 0)
                insert(cell, at(grid, cell));
    }

    DigitSet around(Cell cell) const { return _columns[cell.x] | _rows[cell.y] | _boxes[cell.box()]; }

    void insert(Cell cell, int digit) {
        _columns[cell.x].insert(digit);
        _rows[cell.y].insert(digit);
        _boxes[cell.box()].insert(digit);
    }

    // Undoes `insert` correctly because `complete` inserts only digits that were missing from all
    // three sets of the cell.
    void erase(Cell cell, int digit) {
        _columns[cell.x].erase(digit);
        _rows[cell.y].erase(digit);
        _boxes[cell.box()].erase(digit);
    }

private:
    std::array<DigitSet, GridSize> _columns;
    std::array<DigitSet, GridSize> _rows;
    std::array<DigitSet, GridSize> _boxes;
};

/// Walks the completions of the empty cells from `index` on, with `choose` picking each next digit among a cell's
/// untried ones, until `wanted` of them are found. Then it returns true and leaves the last one in the grid.
template <class Choose>
bool complete(Grid& grid, UsedDigits& used, int index, int& wanted, const Choose& choose) {
    while (index < CellCount && at(grid, AllCells[index]) != 0)
        ++index;
    // While more completions are wanted, a full grid reports false, which makes the callers
    // backtrack and look for the next. With `wanted` at 2, the first full grid lowers it to 1 and
    // the second to 0, which ends the walk.
    if (index == CellCount)
        return --wanted == 0;

    const Cell cell = AllCells[index];
    for (DigitSet untried = ~used.around(cell); !untried.empty();) {
        const int digit = choose(index, untried);
        untried.erase(digit);
        at(grid, cell) = digit;
        used.insert(cell, digit);
        if (complete(grid, used, index + 1, wanted, choose))
            return true;
        used.erase(cell, digit);
    }
    // Without this the caller's search would later take the cell for a given and skip it.
    at(grid, cell) = 0;
    return false;
}

// The limit less what is still wanted is the number found: with a limit of 2 and a single
// completion, `wanted` ends at 1 and the result is 1.
int countAscending(Grid& grid, int limit) {
    UsedDigits used(grid);
    int wanted = limit;
    complete(grid, used, 0, wanted, [](int /*index*/, DigitSet digits) { return digits.first(); });
    return limit - wanted;
}

} // namespace

Grid Sudoku::generateCompleteSudoku() {
    Grid grid{};
    grid[0] = generateOneLine();
    // The first row takes indices 0 to 8, so filling starts at 9. The result needs no test, since
    // renaming the digits of a complete grid can produce any first row.
    fill(grid, randomDigits(), GridSize);
    return grid;
}

bool Sudoku::fill(Grid& grid, const DigitOrder& order, int from) {
    UsedDigits used(grid);
    int wanted = 1;
    return complete(grid, used, from, wanted, [&](int index, DigitSet digits) {
        if (index != from)
            return randomMember(digits);
        // Finds a digit as long as `order` holds all nine, because `complete` asks only while some
        // are untried.
        return *std::ranges::find_if(order, [digits](int digit) { return digits.contains(digit); });
    });
}

bool Sudoku::judge(const Grid& grid, Cell cell, int digit) {
    return std::ranges::none_of(std::span(AllCells).first(cell.bufferIndex()),
                                [&](Cell earlier) { return at(grid, earlier) == digit && earlier.sees(cell); });
}

bool Sudoku::check(const Grid& grid, Cell cell, int digit) {
    return !UsedDigits(grid).around(cell).contains(digit);
}

Grid Sudoku::generateIncompleteSudoku(int holes) {
    _answer = generateCompleteSudoku();
    Grid puzzle;
    do {
        // Every try digs the same answer afresh, so `_answer` still fits whichever puzzle passes.
        puzzle = _answer;
        makeSudokuIncomplete(puzzle, holes);
    } while (!isSudokuOnlyoneAnswer(puzzle));
    return puzzle;
}

void Sudoku::makeSudokuIncomplete(Grid& grid, int holes) {
    Cells cells = toCells(grid);
    digRandom(cells, holes);
    grid = toGrid(cells);
}

int Sudoku::DFSForCheck(Grid puzzle) {
    return countAscending(puzzle, 2);
}

bool Sudoku::DFSForGetResult(Grid& grid) {
    return countAscending(grid, 1) == 1;
}

std::optional<Grid> Sudoku::getSudokuAnswer(const Grid& puzzle) {
    const SudokuAnswer found =
        GridCover(CellCount, GridCover::standardUnits()).getSudokuAnswer(toCells(puzzle), AnswerSearch::First);
    return found.isSolved() ? std::optional(toGrid(found.answer)) : std::nullopt;
}

void Sudoku::Output(const Grid& grid) {
    const auto endsBox = [](int coordinate) { return coordinate % BoxSize == BoxSize - 1; };
    std::cout << '\n';
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y)
            std::cout << grid[x][y] << (endsBox(y) ? "    " : " ");
        std::cout << (endsBox(x) ? "\n\n" : "\n");
    }
}

void Sudoku::print_answer(const Grid& grid) {
    for (const auto& line : grid) {
        for (const int digit : line)
            std::cout << digit;
        std::cout << '\n';
    }
}

} // namespace tilvaro
