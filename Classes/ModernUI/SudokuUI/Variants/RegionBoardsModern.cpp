/*
 * Colours tiles by region. Boards with fixed regions do it once, when the cells are made, and ask
 * tileOf for each cell that lies in a region; the jigsaw board does it at each load, since its
 * regions come with the puzzle.
 */
#include "ModernUI/SudokuUI/Variants/RegionBoardsModern.h"

namespace tilvaro {

bool FixedRegionBoardModern::createSudokuItems() {
    // The cells must exist before their tiles can be set.
    if (!ISudokuLayerModern::createSudokuItems())
        return false;
    for (const Cell cell : AllCells)
        if (const std::vector<int> regions = rules().regionsAt(cell); !regions.empty())
            setItemBase(cell, tileOf(regions));
    return true;
}

int FixedRegionBoardModern::tileOf(std::span<const int> /*regions*/) const {
    return Tile::Apricot;
}

int SudokuXLayerModern::tileOf(std::span<const int> regions) const {
    if (regions.size() > 1)
        return Tile::BothDiagonals;
    // Only the cell where the diagonals cross has two regions; elsewhere the single number tells
    // which diagonal it is.
    return regions.front() == 0 ? Tile::Blue : Tile::Apricot;
}

int SudokuPercentLayerModern::tileOf(std::span<const int> regions) const {
    return regions.front() == Diagonal ? Tile::Apricot : Tile::Blue;
}

int SudokuXBendLayerModern::tileOf(std::span<const int> regions) const {
    if (regions.size() > 2)
        return Tile::AllBends;
    // An arm belongs to a line and to the next one, and after the last line comes the first.
    return Tile::FirstBend + (regions.back() == regions.front() + 1 ? regions.front() : regions.back());
}

engine::Vec2 SudokuJigsawLayerModern::coordinate2Pixel(Cell place) const {
    constexpr float Border = 16;
    constexpr float Pitch = (BoardSide - 2 * Border) / GridSize;
    return {Border + Pitch * place.x, Border + Pitch * place.y};
}

void SudokuJigsawLayerModern::showSudokuData() {
    JigsawBoard::showSudokuData();
    colorRegionTiles();
}

} // namespace tilvaro
