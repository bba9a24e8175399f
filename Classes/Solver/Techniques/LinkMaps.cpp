#include "Solver/Techniques/LinkMaps.h"

namespace tilvaro {

void LinkMaps::searchCandidatesMap(const CandidateModel& model, Candidate candidate, Mark mark, GridOf<Mark>& map) {
    const auto [cell, digit] = candidate;
    if (at(map, cell) != Mark::None)
        return;
    at(map, cell) = mark;
    for (const Unit unit : {Unit::column(cell.x), Unit::row(cell.y), Unit::box(cell.box())})
        if (mark == Mark::On || model.isConjugate(unit, digit))
            for (const int position : model.positions(unit, digit))
                searchCandidatesMap(model, {unit.cell(position), digit}, mark == Mark::On ? Mark::Off : Mark::On, map);
}

bool LinkMaps::removeCandidatesByLink(const FlagCube& cube) {
    const CandidateModel model(toCandidateGrid(cube));
    for (const int digit : DigitSet::all()) {
        for (const Unit unit : AllUnits) {
            if (!model.isConjugate(unit, digit))
                continue;
            for (const Mark mark : {Mark::On, Mark::Off}) {
                GridOf<Mark> map{};
                searchCandidatesMap(model, {unit.cell(model.positions(unit, digit).first()), digit}, mark, map);
            }
        }
    }
    return false;
}

} // namespace tilvaro
