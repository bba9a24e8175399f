/*
 * Treats subsets in two ways. The numberSet functions look for full subsets, whose members may
 * each hold a different part of the set, and leave the search to NumberSetSolver or Subset. The
 * nakedPair and hiddenPair functions recognise groups with identical sets, of whatever size
 * despite their names; they take the groups from equalSetGroups, apply them to a model and write
 * it back to the caller's data.
 */
#include "Solver/Techniques/Subsets.h"

#include "Solver/Techniques/NumberSetSolver.h"
#include "Solver/Techniques/Subset.h"

#include <map>
#include <vector>

namespace tilvaro {
namespace {

/// Every group of equal sets: unit by unit, and in a unit the smallest first.
std::vector<Subset> equalSetGroups(const CandidateModel& model, bool hidden) {
    std::vector<Subset> groups;
    for (const Unit unit : UnitsRowFirst) {
        // Both kinds are the same problem transposed, so cells and digits alike are numbered 0..8 here.
        std::map<std::pair<int, unsigned>, PositionSet> membersBySet;
        for (int member = 0; member < GridSize; ++member) {
            const unsigned set =
                hidden ? model.positions(unit, member + 1).bits() : model.candidates(unit.cell(member)).bits();
            // With the size first in the key, the map yields small sets before large ones; equal
            // sizes are ordered by their bits.
            membersBySet[{std::popcount(set), set}].insert(member);
        }
        for (const auto& [key, members] : membersBySet) {
            const auto [size, set] = key;
            // Two cells with {1, 2} form a group, but three such cells don't, nor do {1, 2}, {2,
            // 3} and {1, 3}. An empty set never matches, as it has at least one member.
            if (members.size() != size)
                continue;
            Subset group{unit, hidden ? PositionSet::fromBits(set) : members, {}, hidden};
            // Member 0 stands for digit 1, so the hidden case relies on both set types numbering
            // their bits alike.
            for (const int digit : DigitSet::fromBits(hidden ? members.bits() : set))
                group.digits.push_back(digit);
            groups.push_back(group);
        }
    }
    return groups;
}

bool applyAllGroups(CandidateGrid& candidates, bool hidden) {
    CandidateModel model(candidates);
    bool removed = false;
    // The groups are all collected before the first is applied. One that emerges from these
    // removals has to wait for the next call.
    for (const Subset& group : equalSetGroups(model, hidden))
        removed |= group.applyTo(model);
    candidates = model.toCandidateGrid();
    return removed;
}

bool applyAllGroups(FlagCube& cube, bool hidden) {
    CandidateGrid candidates = toCandidateGrid(cube);
    const bool removed = applyAllGroups(candidates, hidden);
    cube = toFlagCube(candidates);
    return removed;
}

} // namespace

bool Subsets::numberSet(CandidateModel& model, int size, _solve_solution_data_* stats, _number_set_data_* record) {
    return NumberSetSolver::numberSet(model, size, /*naked=*/true, /*hidden=*/true, stats, record);
}

std::optional<_number_set_data_> Subsets::numberSet(const CandidateGrid& candidates) {
    const CandidateModel model(candidates);
    // Sizes above four can be left out because both kinds are sought: among nine open cells, a
    // naked set of five leaves a hidden set of four.
    for (const int size : {2, 3, 4})
        if (const auto record = findNumberSet(model, size))
            return record;
    return std::nullopt;
}

std::optional<_number_set_data_> Subsets::findNumberSet(const CandidateModel& model, int size) {
    const auto subset = Subset::find(model, size, /*naked=*/true, /*hidden=*/true);
    return subset ? std::optional(subset->toRecord()) : std::nullopt;
}

bool Subsets::nakedPair(FlagCube& cube) {
    return applyAllGroups(cube, /*hidden=*/false);
}

bool Subsets::hiddenPair(FlagCube& cube) {
    return applyAllGroups(cube, /*hidden=*/true);
}

bool Subsets::hiddenPair(CandidateGrid& candidates) {
    return applyAllGroups(candidates, /*hidden=*/true);
}

std::optional<_number_set_data_> Subsets::nakedPair(CandidateGrid& candidates) {
    CandidateModel model(candidates);
    for (const Subset& group : equalSetGroups(model, /*hidden=*/false)) {
        // A group may have nothing to remove, in which case the next is tried. The caller's
        // candidates are written only on success.
        if (group.applyTo(model)) {
            candidates = model.toCandidateGrid();
            return group.toRecord();
        }
    }
    return std::nullopt;
}

} // namespace tilvaro
