#pragma once

#include "Generator/Search/Cells.h"

#include <iosfwd>
#include <string_view>

namespace tilvaro {

/// Lets the generators report on standard output what they make. Off by default.
void enableDebugOutput(bool enabled);
bool isDebugOutputEnabled();

/// Writes one line to standard output, if debug output is on.
void debugLine(std::string_view line);

/// Writes `side` values a line, each followed by a blank.
void printCells(std::ostream& out, CellView cells, int side = GridSize);

} // namespace tilvaro
