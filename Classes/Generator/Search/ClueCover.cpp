/*
 * Builds two covers over the same units and stop flag, the inherited one and `_plain`, and ends
 * both kinds of printout with a line break.
 */
#include "Generator/Search/ClueCover.h"

#include <iostream>

namespace tilvaro {

ClueCover::ClueCover(const StopFlag& stop)
    : GridCover(CellCount, standardUnits(), stop), _plain(CellCount, standardUnits(), stop) {}

void ClueCover::printSudoku(CellView cells) const {
    GridCover::printSudoku(cells);
    std::cout << '\n';
}

void ClueCover::printWithGivens(CellView cells) const {
    GridCover::printSudoku(cells);
    std::cout << "提示数个数：" << countGivens(cells) << "\n\n";
}

} // namespace tilvaro
