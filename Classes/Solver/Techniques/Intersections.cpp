#include "Solver/Techniques/Intersections.h"

namespace tilvaro {
namespace {

using enum SUDOKU_AREA;

/// The unit of kind `area` to which `source` confines the digit.
std::optional<Unit> confinement(const CandidateModel& model, Unit source, int digit, SUDOKU_AREA area) {
    const int count = model.positions(source, digit).size();
    if (count == 0 || count > BoxSize)
        return std::nullopt;
    return sharedUnit(model.holders(digit) & source.cells(), area);
}

/// Takes the digit from the rest of `target`, if there is such a unit. Returns whether anything went.
bool clearRest(CandidateModel& model, Unit source, std::optional<Unit> target, int digit) {
    return target && !model.removeFromAll(target->cells() - source.cells(), digit).empty();
}

LockedCandidates describe(Unit line, Unit box, int digit) {
    return {line.area == Column ? line.index : -1, line.area == Row ? line.index : -1, box.index, digit};
}

/// Applies what box `index` locks. A lone holder points along its column only.
std::optional<LockedCandidates> pointFrom(CandidateModel& model, int index, int digit) {
    const Unit box = Unit::box(index);
    std::optional<Unit> line = confinement(model, box, digit, Column);
    if (!line)
        line = confinement(model, box, digit, Row);
    return clearRest(model, box, line, digit) ? std::optional(describe(*line, box, digit)) : std::nullopt;
}

/// Applies what row `index` locks or, if that removes nothing, column `index`.
std::optional<LockedCandidates> claimFrom(CandidateModel& model, int index, int digit) {
    for (const Unit line : {Unit::row(index), Unit::column(index)})
        if (const auto box = confinement(model, line, digit, Box); clearRest(model, line, box, digit))
            return describe(line, *box, digit);
    return std::nullopt;
}

using Rule = std::optional<LockedCandidates> (*)(CandidateModel& model, int index, int digit);

std::optional<LockedCandidates> applyFirst(CandidateGrid& candidates, Rule rule) {
    CandidateModel model(candidates);
    for (int index = 0; index < GridSize; ++index) {
        for (const int digit : DigitSet::all()) {
            if (const auto locked = rule(model, index, digit)) {
                candidates = model.toCandidateGrid();
                return locked;
            }
        }
    }
    return std::nullopt;
}

bool applyAll(FlagCube& cube, Rule rule) {
    CandidateModel model(toCandidateGrid(cube));
    bool removed = false;
    for (int index = 0; index < GridSize; ++index)
        for (const int digit : DigitSet::all())
            while (rule(model, index, digit))
                removed = true;
    cube = toFlagCube(model.toCandidateGrid());
    return removed;
}

} // namespace

bool Intersections::pointing(CandidateModel& model) {
    for (Unit box = Unit::box(0); box.index < GridSize; ++box.index)
        for (const int digit : DigitSet::all())
            for (const SUDOKU_AREA lines : {Column, Row})
                if (clearRest(model, box, confinement(model, box, digit, lines), digit))
                    return true;
    return false;
}

int Intersections::claiming(CandidateModel& model) {
    int count = 0;
    for (const SUDOKU_AREA lines : {Row, Column})
        for (Unit line{lines, 0}; line.index < GridSize; ++line.index)
            for (const int digit : DigitSet::all())
                if (clearRest(model, line, confinement(model, line, digit, Box), digit))
                    ++count;
    return count;
}

std::optional<LockedCandidates> Intersections::removeCandidatesByPointing(CandidateGrid& candidates) {
    return applyFirst(candidates, pointFrom);
}

std::optional<LockedCandidates> Intersections::removeCandidatesByClaiming(CandidateGrid& candidates) {
    return applyFirst(candidates, claimFrom);
}

bool Intersections::removeCandidatesByPointing(FlagCube& cube) {
    return applyAll(cube, pointFrom);
}

bool Intersections::removeCandidatesByClaiming(FlagCube& cube) {
    return applyAll(cube, claimFrom);
}

} // namespace tilvaro
