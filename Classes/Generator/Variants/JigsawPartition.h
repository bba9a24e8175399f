#pragma once

#include "Rules/Regions.h"

/// Ways to cut the board into nine connected regions of nine cells. A map gives each cell its region's number; the
/// regions count from 1 in the buffer order of their first cells.
namespace tilvaro::SudokuJigsaw {

/// True for a cell that belongs to a region already.
using Occupancy = GridOf<bool>;

/// A random map of compact regions.
Grid divide9Cells();

/// Completes a map whose regions are paths, by making the free `cell` the one after the `placed` ones. False, and no
/// change, when that leads nowhere. Start with 0, cell (0, 0) and a map of zeros.
bool divide9Cells(int placed, Cell cell, Grid& regions);

/// Grows a region from the first free cell by nine draws from its border, and occupies the cells drawn. A cell can be
/// drawn twice, which `isLess9Blocks` then exposes. Empty when the border runs out first.
Region get9Blocks(Occupancy& occupancy);

/// Whether some connected area of free cells has a size that is no multiple of nine.
bool isLess9Blocks(Occupancy occupancy);

} // namespace tilvaro::SudokuJigsaw
