/*
 * Numbers cell pairs, finds the cells that overlapping grids share, and checks, prints and rotates
 * single grids. For a combined board, the origins from getMultiSudokuPosition can go into
 * getMultiUnionNodeListFromSudokuPos, which compares the grids pair by pair and merges the matches
 * into one node per shared cell. The functions keep no state between calls.
 */
#include "Core/Grid/SudokuHelper.h"

#include <algorithm>
#include <cassert>
#include <iostream>

namespace tilvaro {
namespace {

/// Notes that `inA` of grid `a` and `inB` of grid `b` are one cell.
void joinCells(std::vector<_multi_union_node_>& nodes, int a, Cell inA, int b, Cell inB) {
    // A cell in three grids turns up in several pairs, so one of its positions may already be
    // known; reusing that node keeps one per cell. Absent grids hold -1, which no cell on a grid
    // matches.
    auto node = std::ranges::find_if(
        nodes, [&](const _multi_union_node_& known) { return known.cellIn(a) == inA || known.cellIn(b) == inB; });
    if (node == nodes.end())
        node = nodes.emplace(nodes.end());
    node->x[a] = inA.x;
    node->y[a] = inA.y;
    node->x[b] = inB.x;
    node->y[b] = inB.y;
}

} // namespace

std::pair<int, int> SudokuHelper::getIJ(int k) {
    int i = 0;
    // Index i has 80 - i partners, and each full group is skipped: k = 79 gives {0, 80}, k = 80
    // gives {1, 2}.
    for (int partners = CellCount - 1; partners > 0 && k >= partners; --partners) {
        k -= partners;
        ++i;
    }
    return {i, i + 1 + k};
}

std::vector<Cell> SudokuHelper::getMultiSudokuPosition(SudokuType type) {
    switch (type) {
    case SudokuType::Multi2: return {{0, 0}, {3, 3}};
    case SudokuType::Multi3: return {{0, 0}, {3, 3}, {6, 6}};
    case SudokuType::Multi4: return {{0, 3}, {6, 0}, {3, 9}, {9, 6}};
    case SudokuType::Multi5: return {{0, 0}, {12, 0}, {6, 6}, {0, 12}, {12, 12}};
    case SudokuType::Multi2Layout1: return {{0, 0}, {6, 6}};
    case SudokuType::Multi2Layout2: return {{0, 0}, {3, 6}};
    case SudokuType::Multi2Layout3: return {{0, 0}, {0, 6}};
    case SudokuType::Multi2Layout4: return {{0, 0}, {0, 3}};
    case SudokuType::Multi3Layout1: return {{0, 0}, {6, 6}, {0, 12}};
    case SudokuType::Multi3Layout2: return {{0, 0}, {3, 6}, {6, 12}};
    case SudokuType::Multi3Layout3: return {{0, 0}, {6, 3}, {12, 6}};
    case SudokuType::Multi3Layout4: return {{0, 0}, {6, 6}, {12, 12}};
    default: return {};
    }
}

std::vector<_multi_union_node_> SudokuHelper::getMultiUnionNodeListFromSudokuPos(std::span<const Cell> origins) {
    assert(origins.size() <= MaxMultiGrids);
    std::vector<_multi_union_node_> nodes;
    const int count = static_cast<int>(origins.size());
    for (int a = 0; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            for (const Cell inA : AllCells) {
                // The same board position seen from grid b: with origins {0, 0} and {6, 6}, (7, 8)
                // becomes (1, 2), while (5, 8) becomes (-1, 2) and is skipped.
                const Cell inB{inA.x + origins[a].x - origins[b].x, inA.y + origins[a].y - origins[b].y};
                if (inB.isOnGrid())
                    joinCells(nodes, a, inA, b, inB);
            }
        }
    }
    return nodes;
}

bool SudokuHelper::isSudokuValid(std::string_view text) {
    // Checks the form only, so a grid with repeated digits passes.
    return text.size() == CellCount && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<Grid> SudokuHelper::convertSudokuStringToNumber(std::string_view text) {
    return isSudokuValid(text) ? parseGrid(text) : std::nullopt;
}

void SudokuHelper::printSudoku(const Grid& grid) {
    for (const auto& line : grid) {
        for (const int digit : line)
            std::cout << digit << ' ';
        std::cout << '\n';
    }
    std::cout << "number count:" << countFilled(grid) << "\n\n";
}

void SudokuHelper::rotateSudoku90Clockwise(Grid& grid) {
    // The copy is needed because the loop overwrites cells that it has yet to read.
    const Grid before = grid;
    for (const auto [i, j] : AllCells)
        grid[j][GridSize - 1 - i] = before[i][j];
}

void SudokuHelper::rotateSudoku90CounterClockwise(Grid& grid) {
    // A half turn plus a quarter turn clockwise equals one quarter turn back.
    rotateSudoku180(grid);
    rotateSudoku90Clockwise(grid);
}

void SudokuHelper::rotateSudoku180(Grid& grid) {
    std::ranges::reverse(grid);
    for (auto& line : grid)
        std::ranges::reverse(line);
}

} // namespace tilvaro
