#pragma once

#include "Solver/Techniques/Technique.h"

namespace tilvaro {

/// What keeps a rectangle, a loop or a grave from giving the puzzle two answers: one of `cells` takes one of `digits`.
/// The three families draw the same conclusions from that.
struct Escape {
    CellSet cells;
    DigitSet digits;

    /// For cells that hold a deadly pair and more.
    static Escape fromPair(const CandidateModel& model, CellSet cells, DigitSet pair) {
        return {cells, model.candidatesOfAny(cells) - pair};
    }

    /// When there is one digit, the cells that hold it and see all of `cells`.
    CellSet soleDigitTargets(const CandidateModel& model) const {
        return digits.size() == 1 ? commonPeersOf(cells) & model.holders(digits.first()) : CellSet{};
    }

    /// A naked subset in which `cells` count as one cell that holds `digits`.
    struct Subset {
        DigitSet digits;
        BoundedList<Candidate, CellCount> targets;
    };

    struct SubsetRule {
        std::array<SUDOKU_AREA, 3> units; ///< the order in which to try those that the cells share
        int largest;                      ///< the most digits
        bool exact = false;               ///< the other cells must hold the escape's digits, no more and no fewer
    };

    /// The first subset that would remove something.
    std::optional<Subset> findSubset(const CandidateModel& model, const SubsetRule& rule) const;
};

/// When two cells of a deadly pattern are a unit's only places for one digit of the pair, the other digit: neither
/// cell can take it.
std::optional<int> digitLockedOut(const CandidateModel& model, CellSet twoCells, DigitSet pair);

} // namespace tilvaro
