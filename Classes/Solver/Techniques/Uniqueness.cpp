/*
 * Finds what a deadly pattern's escape forces elsewhere and leaves the removals to the caller.
 * findSubset goes through the units that the escape's cells share and has findSubsetIn look for a
 * naked subset with targets in each. digitLockedOut tests the pair's digits in the shared units
 * instead. Both return an empty optional when nothing is found.
 */
#include "Solver/Techniques/Uniqueness.h"

#include "Core/Grid/CombinationSupport.h"

namespace tilvaro {
namespace {

std::optional<Escape::Subset> findSubsetIn(const CandidateModel& model, const Escape& escape, Unit unit,
                                           const Escape::SubsetRule& rule) {
    PositionSet open;
    for (const int position : PositionSet::all())
        if (const Cell cell = unit.cell(position); model.count(cell) > 0 && !escape.cells.contains(cell))
            open.insert(position);

    // The escape counts as one cell, so a subset of `size` digits needs size - 1 partners. Keeping
    // size within open.size() leaves at least one open cell that could lose something.
    for (int size = escape.digits.size(); size <= std::min(rule.largest, open.size()); ++size) {
        for (const PositionSet partners : CombinationSupport::C(GridSize, size - 1)) {
            if (!open.containsAll(partners))
                continue;
            DigitSet held;
            for (const int position : partners)
                held |= model.candidates(unit.cell(position));
            // Escape digits {1, 4} with partners {1, 6} and {4, 6} give three digits for three
            // places, so the unit's other cells lose 1, 4 and 6.
            const DigitSet digits = held | escape.digits;
            if (digits.size() != size || (rule.exact && held != escape.digits))
                continue;

            Escape::Subset subset{digits};
            for (const int position : open - partners)
                for (const int digit : digits& model.candidates(unit.cell(position)))
                    subset.targets.push_back({unit.cell(position), digit});
            if (!subset.targets.empty())
                return subset;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Escape::Subset> Escape::findSubset(const CandidateModel& model, const SubsetRule& rule) const {
    for (const SUDOKU_AREA area : rule.units)
        if (const auto unit = sharedUnit(cells, area))
            if (auto subset = findSubsetIn(model, *this, *unit, rule))
                return subset;
    return std::nullopt;
}

// Both cells must hold the pair: only then are a unit's two places for a digit these cells.
std::optional<int> digitLockedOut(const CandidateModel& model, CellSet twoCells, DigitSet pair) {
    for (const SUDOKU_AREA area : {SUDOKU_AREA::Column, SUDOKU_AREA::Row, SUDOKU_AREA::Box})
        if (const auto unit = sharedUnit(twoCells, area))
            for (const int digit : pair)
                if (model.isConjugate(*unit, digit))
                    return pair.without(digit).first();
    return std::nullopt;
}

} // namespace tilvaro
