/*
 * Converts a grid to and from text and counts its filled cells, visiting the cells in the order of
 * AllCells.
 */
#include "Core/Grid/Grid.h"

#include <algorithm>

namespace tilvaro {

int countFilled(const Grid& grid) {
    return static_cast<int>(std::ranges::count_if(AllCells, [&](Cell cell) { return at(grid, cell) != 0; }));
}

std::optional<Grid> parseGrid(std::string_view text) {
    // Other characters must be refused before the loop, because its subtraction yields a digit
    // only for '0' to '9'.
    if (text.size() != CellCount || text.find_first_not_of(".0123456789") != std::string_view::npos)
        return std::nullopt;
    Grid grid{};
    for (const Cell cell : AllCells) {
        const char symbol = text[cell.bufferIndex()];
        at(grid, cell) = symbol == '.' ? 0 : symbol - '0';
    }
    return grid;
}

std::string toString(const Grid& grid) {
    std::string text;
    for (const Cell cell : AllCells)
        text += std::to_string(at(grid, cell));
    return text;
}

} // namespace tilvaro
