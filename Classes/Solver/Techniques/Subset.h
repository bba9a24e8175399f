#pragma once

#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// As many cells of a unit as digits, which belong to each other.
struct Subset {
    Unit unit;
    PositionSet positions;
    BoundedList<int, GridSize> digits; ///< in the order in which a record lists them
    bool isHidden = false;

    /// The first subset of that size, and of a kind asked for, that would remove something.
    static std::optional<Subset> find(const CandidateModel& model, int size, bool naked, bool hidden);

    /// A naked subset takes its digits from the other cells, a hidden one the other digits from its cells.
    /// Returns whether anything went.
    bool applyTo(CandidateModel& model) const;

    _number_set_data_ toRecord() const;
};

} // namespace tilvaro
