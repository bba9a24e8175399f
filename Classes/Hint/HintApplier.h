#pragma once

#include "Hint/HintBoard.h"
#include "Hint/IHint.h"

namespace tilvaro {

/// Writes hints onto a board. Each applier makes one step to undo, and does nothing with the data of another kind of
/// hint.
class HintApplier {
public:
    explicit HintApplier(HintBoard& board) : _board(board) {}

    /// Runs the applier for the hint's type, then the board's checks.
    void applyHint(const IHint& hint);

    /// Empties the wrong cells.
    void applyCheckError(const IHint& hint);

    /// A digit that is not the answer, as wrong notes can yield, stays the player's to change.
    void applySingleNum(const IHint& hint);

    /// Places the digit for good without holding it against the answer.
    void applyUnitContainOnlyOneCandidates(const IHint& hint);

    /// Asks first when the board already has notes.
    void applyAllNotes(const IHint& hint);

    // These strike notes, and leave a mark where each was.

    void applyEraseNotes(const IHint& hint);
    void applyPointing(const IHint& hint);
    void applyClaiming(const IHint& hint);
    void applyNumberSet(const IHint& hint);
    void applyFish(const IHint& hint);
    void applySkyscrpaer(const IHint& hint);
    void applyKite(const IHint& hint);
    void applyEmptyRectangle(const IHint& hint);
    void applyUniqueRectangle(const IHint& hint);
    void applyUniqueLoop(const IHint& hint);
    void applyBUG(const IHint& hint);
    void applyWing(const IHint& hint);
    void applyALP(const IHint& hint);
    void applyExoFinnedFish(const IHint& hint);
    void applyXChain(const IHint& hint);

    /// Also places the digit of a chain that proves one.
    void applyAic(const IHint& hint);

private:
    void markWrongDigit(const IHint& hint);

    template <class Record>
    const Record* beginStep(const IHint& hint);
    template <class Record>
    void strikeListed(const IHint& hint);
    /// Strikes the targets from the position that the technique was found in.
    void strike(std::span<const Candidate> targets, int baseKind);
    void restoreSearchedNotes();
    void strikeNotes(std::span<const Candidate> targets, int baseKind);

    HintBoard& _board;
};

} // namespace tilvaro
