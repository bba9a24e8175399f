/*
 * Takes the first pair of related cells that shares no column, row or box, else two cells of
 * column 0.
 */
#include "Tests/Support/Game/RivalCells.h"

#include "Rules/VariantRules.h"

namespace tilvaro::test {

std::pair<Cell, Cell> rivalCells(const VariantRules& rules) {
    for (const Cell a : AllCells)
        for (const Cell b : rules.relatedCells(a))
            if (a.x != b.x && a.y != b.y && (a.x / 3 != b.x / 3 || a.y / 3 != b.y / 3))
                return {a, b};
    return {{0, 0}, {0, 5}};
}

} // namespace tilvaro::test
