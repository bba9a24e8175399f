#pragma once

#include "Core/Singleton.h"
#include "Solver/Techniques/ChainQueue.h"

#include <map>

namespace tilvaro {

/// For each cell and digit 1..9, how many propagations made that candidate false.
using DeletionTally = GridOf<std::array<std::uint8_t, GridSize + 1>>;

/// Scratch space for the searches that assume a candidate true or false and follow that up on a copy of the model.
/// Each candidate has a slot for either assumption. A slot is allocated on first use, so that a solver which never runs
/// those searches costs nothing.
class ChainHelper : public Singleton<ChainHelper> {
public:
    using UnitPositions = std::span<const CandidateModel::DigitPositions, GridSize>;

    ChainHelper() = default;
    virtual ~ChainHelper() = default;

    ChainQueue& getBufferChainQueue(Candidate start, bool assumedFalse) { return slot(start, assumedFalse).queue; }
    DeletionTally& getBufferDeleteMap(Candidate start, bool assumedFalse) { return slot(start, assumedFalse).tally; }

    /// The slot's copy of the model, and views of its tables.
    CandidateModel& getBufferCandidates(Candidate start, bool assumedFalse) { return slot(start, assumedFalse).model; }
    const GridOf<DigitSet>& getBufferCandidatesBit(Candidate start, bool assumedFalse) {
        return getBufferCandidates(start, assumedFalse).candidatesBit();
    }
    UnitPositions getBufferNumPosInRow(Candidate start, bool assumedFalse) {
        return getBufferCandidates(start, assumedFalse).numPos(SUDOKU_AREA::Row);
    }
    UnitPositions getBufferNumPosInCol(Candidate start, bool assumedFalse) {
        return getBufferCandidates(start, assumedFalse).numPos(SUDOKU_AREA::Column);
    }
    UnitPositions getBufferNumPosInBox(Candidate start, bool assumedFalse) {
        return getBufferCandidates(start, assumedFalse).numPos(SUDOKU_AREA::Box);
    }

private:
    struct Slot {
        ChainQueue queue;
        DeletionTally tally{};
        CandidateModel model;
    };

    Slot& slot(Candidate start, bool assumedFalse) {
        return _slots[{GridSize * start.cell.index() + start.digit - 1, assumedFalse}];
    }

    std::map<std::pair<int, bool>, Slot> _slots;
};

} // namespace tilvaro
