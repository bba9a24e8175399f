/*
 * Rules out one digit at a time by two-colouring the cells that its conjugate pairs join. For each
 * digit, `colors` grows a chain from each holder not yet visited, tests it alone, and then pairs
 * it with the chains found before it. The first conclusion ends the search, so the chains kept for
 * pairing still match the model.
 */
#include "Solver/Techniques/ColorSolver.h"

namespace tilvaro {
namespace {

using ChainMap = ColorSolver::ChainMap;

// The result holds a member of `cells` only if another member sees it, given that no cell is its
// own peer. The wrap test relies on this.
CellSet seenBy(CellSet cells) {
    CellSet seen;
    for (const Cell cell : cells)
        seen |= peersOf(cell);
    return seen;
}

/// A colour of `map` that sees both colours of `other`.
std::optional<CellSet> colourSeeingBoth(const ChainMap& map, const ChainMap& other) {
    // One colour of `other` is true, so either way some cell of this colour sees a true one, and
    // the whole colour falls with it.
    for (const CellSet colour : map.colours)
        if (const CellSet seen = seenBy(colour); seen.intersects(other.colours[0]) && seen.intersects(other.colours[1]))
            return colour;
    return std::nullopt;
}

} // namespace

std::optional<ColorSolver::Colouring> ColorSolver::colors(CandidateModel& model, _solve_solution_data_* stats) {
    for (const int digit : DigitSet::all()) {
        BoundedList<ChainMap, CellCount> earlierMaps;
        CellSet visited;
        for (const Cell cell : model.holders(digit)) {
            ChainMap map;
            if (!searchColouringChain(model, {cell, digit}, 1, map, visited))
                continue;
            if (const auto skill = findSimpleColouring(model, digit, map)) {
                countStep(stats, *skill);
                return Colouring{digit, {map}, 1};
            }
            for (const ChainMap& earlier : earlierMaps)
                if (searchColouring2Chain(model, digit, earlier, map))
                    return Colouring{digit, {earlier, map}, 2};
            earlierMaps.push_back(map);
        }
    }
    return std::nullopt;
}

bool ColorSolver::searchColouringChain(const CandidateModel& model, Candidate candidate, int colour, ChainMap& map,
                                       CellSet& visited) {
    const auto [cell, digit] = candidate;
    if (visited.contains(cell))
        return false;
    bool linked = false;
    for (const Unit unit : unitsOf(cell)) {
        if (!model.isConjugate(unit, digit))
            continue;
        linked = true;
        // Marked before the recursion, so that a ring of pairs ends. In an odd ring, two
        // neighbours get the same colour, which later shows as a wrap.
        visited.insert(cell);
        map.colours[colour - 1].insert(cell);
        searchColouringChain(model, {model.conjugateOf(cell, unit, digit), digit}, 3 - colour, map, visited);
    }
    return linked;
}

std::optional<SudokuSkillType> ColorSolver::findSimpleColouring(CandidateModel& model, int digit, const ChainMap& map) {
    for (const CellSet colour : map.colours) {
        if (seenBy(colour).intersects(colour)) {
            model.removeFromAll(colour, digit);
            return SudokuSkillType::ColorWrap;
        }
    }
    if (!model.removeFromAll((seenBy(map.colours[0]) & seenBy(map.colours[1])) - map.cells(), digit).empty())
        return SudokuSkillType::ColorTrap;
    return std::nullopt;
}

std::optional<SudokuSkillType> ColorSolver::searchColouring2Chain(CandidateModel& model, int digit,
                                                                  const ChainMap& earlier, const ChainMap& map) {
    for (const auto& falseColour : {colourSeeingBoth(earlier, map), colourSeeingBoth(map, earlier)}) {
        if (falseColour) {
            model.removeFromAll(*falseColour, digit);
            return SudokuSkillType::ColorWrap;
        }
    }
    // With a = 0 and b = 1, colour 1 of `earlier` sees colour 2 of `map`, so they cannot both be
    // true. Then colour 2 of `earlier` or colour 1 of `map` is true, and a cell that sees both
    // loses the digit.
    for (const int a : {0, 1})
        for (const int b : {0, 1})
            if (seenBy(earlier.colours[a]).intersects(map.colours[b]) &&
                !model.removeFromAll(seenBy(earlier.colours[1 - a]) & seenBy(map.colours[1 - b]), digit).empty())
                return SudokuSkillType::ColorTrap;
    return std::nullopt;
}

} // namespace tilvaro
