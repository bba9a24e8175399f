#pragma once

#include "Core/Grid/Grid.h"
#include "Core/Storage/Bytes.h"
#include "Rules/CellState.h"

#include <optional>

namespace tilvaro {

/// One step of a technique, for the player to make: the candidates before it and those expected after it.
class CandidateExercise {
public:
    struct Verdict {
        bool wrong = false;
        DigitSet wrongNotes; ///< A note that is missing makes the cell wrong too, but there is nothing to mark.
    };

    /// Reads a training puzzle's extra data; nothing unless it is two whole tables of candidates.
    static std::optional<CandidateExercise> parse(ByteView extra);

    const CandidateGrid& before() const { return _before; }
    /// None for a given.
    DigitSet startingNotes(Cell cell) const { return candidatesOf(at(_before, cell)); }

    /// Whether the cell holds just what the step leaves in it. A digit of the player's stands for a last candidate.
    bool isDone(Cell cell, const CellState& state) const;
    /// Judges one of the player's cells. A note that the step has yet to remove is no mistake.
    Verdict judge(Cell cell, const CellState& state) const;

private:
    CandidateGrid _before{};
    CandidateGrid _expected{};
};

} // namespace tilvaro
