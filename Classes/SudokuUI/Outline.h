#pragma once

#include "Core/Grid/Cell.h"
#include "Engine/Base/Geometry.h"

#include <functional>
#include <span>
#include <vector>

namespace tilvaro {

/// The corners of a closed line.
using Loop = std::vector<engine::Vec2>;

/// The outline of a set of cells: one loop for each piece and each hole, with the cells on its left. It runs along
/// the sides of the rectangles that `boundsOf` gives, which may leave gaps between them or overlap. Cells that meet
/// only at a corner are not joined.
std::vector<Loop> traceOutline(std::span<const Cell> cells, const std::function<engine::Rect(Cell)>& boundsOf);

/// The same loop with an arc in place of each of its right angles.
Loop roundCorners(const Loop& loop, float radius);

} // namespace tilvaro
