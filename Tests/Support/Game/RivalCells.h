#pragma once

#include "Core/Grid/Cell.h"

#include <utility>

namespace tilvaro {
class VariantRules;
} // namespace tilvaro

namespace tilvaro::test {

/// Two cells that must differ, by the variant's own rule alone if it has one: in neither the same row, column nor
/// box. Without such a rule, two cells of one column.
std::pair<Cell, Cell> rivalCells(const VariantRules& rules);

} // namespace tilvaro::test
