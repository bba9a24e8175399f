#pragma once

#include "Core/Grid/Unit.h"
#include "Core/Names.h"
#include "Engine/Base/Color.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tilvaro {

/// The most grids that overlap on one board.
constexpr int MaxMultiGrids = 5;

/// A cell that overlapping grids share: its position in each grid, or -1 for a grid that does not hold it.
struct _multi_union_node_ {
    std::array<int, MaxMultiGrids> x{-1, -1, -1, -1, -1};
    std::array<int, MaxMultiGrids> y{-1, -1, -1, -1, -1};
    bool marked = false;

    constexpr bool isIn(int grid) const { return x[grid] >= 0; }
    constexpr Cell cellIn(int grid) const { return {x[grid], y[grid]}; }
};

/// What every part of the program that reasons about a 9x9 grid shares.
class SudokuHelper {
public:
    // Random orders. Each thread draws from tables of its own, which it fills on first use.

    /// Fills the worker's order tables ahead of the first puzzle, then calls `completed` on the main thread.
    static void initHelper(std::function<void()> completed);

    /// Whether `initHelper` has completed.
    static inline std::atomic<bool> _bPreGenerateDataReady = false;

    /// The digits 1..9 in a random order, which stays put until this thread calls `refreshRandomData`.
    static std::span<const int, GridSize> getRandom19Ptr();

    /// The cell indices 0..80 in a random order, which stays put until this thread calls `refreshRandomData`.
    static std::span<const std::uint8_t, CellCount> getRandom81Ptr();

    /// Shuffles the next 500 rows of both order tables anew.
    static void refreshRandomData();

    /// Shuffles the working orders, from which the tables are filled.
    static void random19();
    static std::span<const int, GridSize> getRandom19();

    // Boxes and cell numbers.

    static constexpr int getBoxIndex(int x, int y) { return Cell{x, y}.box(); }
    static constexpr int getBoxPosIndex(int x, int y) { return Cell{x, y}.boxPosition(); }
    static constexpr Cell getBoxPos(int box, int position) { return Cell::inBox(box, position); }
    static constexpr Cell getBoxStartPos(int box) { return Cell::inBox(box, 0); }
    static constexpr Cell posToBoxStartPos(Cell cell) { return getBoxStartPos(cell.box()); }
    static constexpr int getSudokuItemIndex(int x, int y) { return Cell{x, y}.index(); }
    static constexpr Cell getSudokuItemCoordinate(int index) { return Cell::fromIndex(index); }

    /// The k-th pair of cell indices i < j in lexicographic order, for k in 0..3239.
    static std::pair<int, int> getIJ(int k);

    // Peers. The relative area of a cell is its row, column and box. The tables are indexed [x][y].

    static constexpr const GridOf<CellSet>& _relativeAreasExcludeSelf = detail::Peers;
    static constexpr GridOf<CellSet> _relativeAreas = [] {
        GridOf<CellSet> areas;
        for (const Cell cell : AllCells)
            at(areas, cell) = peersOf(cell).with(cell);
        return areas;
    }();

    /// The cells of each box.
    static constexpr std::span<const CellSet, GridSize> _boxMark = std::span(detail::UnitCells).last<GridSize>();

    static constexpr bool isSameArea(Cell a, Cell b) { return a == b || a.sees(b); }
    static constexpr CellSet getRelativeArea(Cell cell) { return at(_relativeAreas, cell); }

    /// Includes the two cells themselves when they see each other.
    static constexpr CellSet getCommonRelativeArea(Cell a, Cell b) { return getRelativeArea(a) & getRelativeArea(b); }
    static constexpr CellSet getCommonRelativeAreaExcludeSelf(Cell a, Cell b) { return peersOf(a) & peersOf(b); }

    /// The cells that see all of `cells` and are none of them; every cell when there are none.
    static constexpr CellSet getCommonRelativeArea(CellSet cells) { return commonPeersOf(cells); }

    // Overlapping grids.

    /// Where each grid's cell (0, 0) lies on the combined board; empty for a type that has one grid.
    static std::vector<Cell> getMultiSudokuPosition(SudokuType type);

    /// The cells that the grids at `origins` (five at most) share, in the order in which they are first met.
    static std::vector<_multi_union_node_> getMultiUnionNodeListFromSudokuPos(std::span<const Cell> origins);

    // Text, in buffer order.

    static std::string convertSudokuToString(const Grid& grid) { return toString(grid); }

    /// Whether `text` is exactly 81 decimal digits.
    static bool isSudokuValid(std::string_view text);

    /// Nothing unless `isSudokuValid`.
    static std::optional<Grid> convertSudokuStringToNumber(std::string_view text);

    /// Writes the grid and its number of digits to standard output.
    static void printSudoku(const Grid& grid);

    // Between the digit colours of the look in force and the ids that games store them under, in that look's palette.
    // Main thread only.

    static ColorId getSudokuColorID(engine::Color color);
    static engine::Color getSudokuColorByID(ColorId id);

    // Rotations, of the array as `printSudoku` shows it.

    static void rotateSudoku90Clockwise(Grid& grid);
    static void rotateSudoku90CounterClockwise(Grid& grid);
    static void rotateSudoku180(Grid& grid);
};

} // namespace tilvaro
