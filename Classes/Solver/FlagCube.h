#pragma once

#include "Core/Grid/Grid.h"

namespace tilvaro {

/// Candidates without counts or solved digits: entry [x][y][d - 1] is 1 when d is a candidate of (x, y).
using FlagCube = GridOf<std::array<int, GridSize>>;

CandidateGrid toCandidateGrid(const FlagCube& cube);
FlagCube toFlagCube(const CandidateGrid& candidates);

} // namespace tilvaro
