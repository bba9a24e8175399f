/*
 * Carries out a hint on the board. applyHint picks the method by the hint's type, and that method
 * places a digit, empties wrong cells or changes notes; afterwards the marks, the completion check
 * and the counts are brought up to date. The methods behind the routes all go through beginStep,
 * which checks the kind of record and saves the board for undo. Eliminations by a pattern then go
 * through strike, which restores the searched notes before it removes any.
 */
#include "Hint/HintApplier.h"

#include "Hint/Targets.h"
#include "Solver/CandidateModel.h"

namespace tilvaro {
namespace {

// The kinds of background that mark a struck note: one for the notes that a pattern covers, one for those that a
// record lists.
constexpr int ListedBase = 0;
constexpr int CoveredBase = 1;

// A range of hint types, both ends included, and the method that applies them. It rests on the
// order of the enumerators: a type inserted between `first` and `last` is routed along with them.
struct Route {
    HINT_TYPE first;
    HINT_TYPE last;
    void (HintApplier::*apply)(const IHint&);
};

constexpr auto Routes = [] {
    using enum HINT_TYPE;
    // The ranges must not overlap, since applyHint calls the method of every range that matches.
    // NakedSingle to HiddenSingleInCol, for instance, takes in the types between them too. A type
    // outside all ranges changes nothing by itself.
    return std::to_array<Route>({
        {RandomAnswer, RandomAnswer, &HintApplier::applySingleNum},
        {Error, Error, &HintApplier::applyCheckError},
        {EraseCandidates, EraseCandidates, &HintApplier::applyEraseNotes},
        {OnlyOneCandidate, OnlyOneCandidateInBox, &HintApplier::applySingleNum},
        {AllNotes, AllNotes, &HintApplier::applyAllNotes},
        {NakedSingle, HiddenSingleInCol, &HintApplier::applySingleNum},
        {Pointing, Pointing, &HintApplier::applyPointing},
        {Claiming, Claiming, &HintApplier::applyClaiming},
        {NakedPair, HiddenQuadruple, &HintApplier::applyNumberSet},
        {Fish, Fish, &HintApplier::applyFish},
        {ExoFinnedFish, FrankenFish, &HintApplier::applyExoFinnedFish},
        {Skyscraper, Skyscraper, &HintApplier::applySkyscrpaer},
        {Kite, Kite, &HintApplier::applyKite},
        {Alp, Alp, &HintApplier::applyALP},
        {EmptyRectangle, EmptyRectangle, &HintApplier::applyEmptyRectangle},
        {UniqueRectangle1, UniqueRectangle6, &HintApplier::applyUniqueRectangle},
        {UniqueLoop1, UniqueLoop4, &HintApplier::applyUniqueLoop},
        {Bug1, Bug4, &HintApplier::applyBUG},
        {XYWing, WXYZWing, &HintApplier::applyWing},
        {XChain, XChain, &HintApplier::applyXChain},
        {Aic, Aic, &HintApplier::applyAic},
    });
}();

void fillNotes(HintBoard& board, const CandidateGrid& candidates, bool overwrite) {
    for (const Cell cell : AllCells) {
        const DigitSet digits = candidatesOf(at(candidates, cell));
        // A cell without candidates is left as it is, even when overwriting.
        if (digits.empty())
            continue;
        // Read before the notes are set, because afterwards every cell here would have some.
        // Without overwriting, a cell with {2,7} keeps them and is highlighted, and an empty cell
        // is filled but not highlighted.
        const bool hadNotes = !board.notes(cell).empty();
        if (overwrite || !hadNotes)
            board.setNotes(cell, digits);
        if (hadNotes)
            board.highlight(cell);
    }
}

} // namespace

/// The hint's record, after opening a step to undo; null, and no step, when the hint holds another kind of data.
template <class Record>
const Record* HintApplier::beginStep(const IHint& hint) {
    const auto* record = std::get_if<Record>(&hint.getHintData());
    if (record != nullptr) {
        // Saved before the caller changes anything, so that one undo also takes back the notes
        // that strike restores.
        _board.saveSudokuFrameState();
        _board.cancelSelect();
    }
    return record;
}

// For records that carry their eliminations with them, so nothing has to be worked out from the
// board.
template <class Record>
void HintApplier::strikeListed(const IHint& hint) {
    if (const auto* record = beginStep<Record>(hint))
        strike(listedTargets(*record), ListedBase);
}

// In training the cells may have strayed from the position that the hint is about: emptied, or with notes added or
// lost.
void HintApplier::restoreSearchedNotes() {
    // Both grids are copied before the first change, so notes set for one cell cannot affect what
    // is read for a later one.
    const CandidateGrid noted = _board.candidates();
    const CandidateGrid searched = _board.searchCandidates();
    for (const Cell cell : AllCells) {
        const CellState state = _board.cellState(cell);
        // A cell with nothing in it takes the candidates of the searched position, any other its
        // own from the board. Cells with a number are skipped below, and notes that already agree
        // are not written again.
        const DigitSet notes = candidatesOf(at(state.digits.empty() ? searched : noted, cell));
        if (state.digit() == 0 && state.digits != notes)
            _board.setNotes(cell, notes);
    }
}

// Restoring comes first because strikeNotes passes over notes that are not there: in a cell that
// the player has emptied, it would find nothing to strike.
void HintApplier::strike(std::span<const Candidate> targets, int baseKind) {
    restoreSearchedNotes();
    strikeNotes(targets, baseKind);
}

void HintApplier::strikeNotes(std::span<const Candidate> targets, int baseKind) {
    for (const auto [cell, digit] : targets) {
        // The notes are read again for each target, so several targets in one cell add up: {2,4,7}
        // loses 4, then 7, and ends as {2}. A target listed twice is struck once, and a missing
        // note gets no ground.
        if (const DigitSet notes = _board.notes(cell); notes.contains(digit)) {
            _board.setNotes(cell, notes.without(digit));
            _board.showNoteBase(cell, digit, baseKind, ColorId::Error);
        }
    }
}

void HintApplier::applyHint(const IHint& hint) {
    for (const Route& route : Routes)
        if (route.first <= hint.getHintType() && hint.getHintType() <= route.last)
            (this->*route.apply)(hint);

    // These run for any hint, even one that no route has applied. The error check must come before
    // markWrongDigit, whose mark it would clear.
    _board.checkError();
    markWrongDigit(hint);
    _board.checkSudokuCompleted();
    _board.showNumberCount();
}

// A wrong digit need not clash with another, so the error check does not mark it, and clears a mark made before it.
void HintApplier::markWrongDigit(const IHint& hint) {
    const auto* single = std::get_if<Candidate>(&hint.getHintData());
    // Such a hint also holds a Candidate, but it is about the notes around a digit that was placed
    // earlier.
    if (single == nullptr || hint.getHintType() == HINT_TYPE::EraseCandidates)
        return;
    if (single->digit != _board.answer(single->cell))
        _board.markError(single->cell);
}

void HintApplier::applyCheckError(const IHint& hint) {
    if (const auto* wrongCells = beginStep<CellSet>(hint)) {
        for (const Cell cell : *wrongCells) {
            // Number 0 empties the cell.
            _board.setNumber(cell, 0, CellOwner::Player);
            _board.highlight(cell);
        }
    }
}

void HintApplier::applySingleNum(const IHint& hint) {
    const auto* single = beginStep<Candidate>(hint);
    if (single == nullptr)
        return;
    const auto [cell, digit] = *single;
    // The hint's digit can differ from the answer. It is then placed as the player's own and the
    // notes around it stay, since erasing them would follow from a wrong digit. A right one counts
    // as hinted and clears its digit from the related notes.
    const bool right = digit == _board.answer(cell);
    _board.setNumber(cell, digit, right ? CellOwner::Hinted : CellOwner::Player);
    _board.highlight(cell);
    if (right)
        _board.eraseRelativeCandidates(cell, digit);
}

void HintApplier::applyUnitContainOnlyOneCandidates(const IHint& hint) {
    if (const auto* single = beginStep<Candidate>(hint))
        _board.setNumber(single->cell, single->digit, CellOwner::Hinted);
}

void HintApplier::applyAllNotes(const IHint& hint) {
    const auto* candidates = beginStep<CandidateGrid>(hint);
    if (candidates == nullptr)
        return;
    // With no notes anywhere there is nothing to lose, so the player is not asked.
    if (cellsWhere([this](Cell cell) { return !_board.notes(cell).empty(); }).empty()) {
        fillNotes(_board, *candidates, true);
        return;
    }
    // The reply may come when both the hint and this applier are gone.
    _board.askToOverwriteNotes(
        [&board = _board, copy = *candidates](bool overwrite) { fillNotes(board, copy, overwrite); });
}

void HintApplier::applyEraseNotes(const IHint& hint) {
    // Calls strikeNotes directly, so the player's notes are taken as they stand and none are
    // restored. Peers without the note are passed over.
    if (const auto* placed = beginStep<Candidate>(hint))
        strikeNotes(eachIn(peersOf(placed->cell), {placed->digit}), CoveredBase);
}

void HintApplier::applyPointing(const IHint& hint) {
    // The first unit confines the digit and the second loses it: here the line loses the notes
    // outside the box. Claiming swaps the two, and the box loses those outside the line.
    if (const auto* locked = beginStep<LockedCandidates>(hint))
        strike(lockedTargets(Unit::box(locked->box), locked->line(), locked->digit), CoveredBase);
}

void HintApplier::applyClaiming(const IHint& hint) {
    if (const auto* locked = beginStep<LockedCandidates>(hint))
        strike(lockedTargets(locked->line(), Unit::box(locked->box), locked->digit), CoveredBase);
}

void HintApplier::applyNumberSet(const IHint& hint) {
    // One route serves both kinds of subset, so the record's flag decides. A naked one strikes its
    // digits in other cells, a hidden one strikes other digits in its own cells.
    if (const auto* subset = beginStep<_number_set_data_>(hint))
        strike(subset->isHidden ? hiddenSubsetTargets(*subset) : nakedSubsetTargets(*subset), CoveredBase);
}

void HintApplier::applyFish(const IHint& hint) {
    const auto* fish = beginStep<_fish_data_>(hint);
    if (fish == nullptr)
        return;
    // The holders of the digit come from the searched position, not from the player's notes, which
    // may have strayed from it.
    const CandidateModel searched(_board.searchCandidates());
    strike(fishTargets(*fish, searched.holders(fish->digit)), CoveredBase);
}

void HintApplier::applySkyscrpaer(const IHint& hint) {
    if (const auto* pattern = beginStep<PatternData>(hint))
        strike(skyscraperTargets(*pattern), CoveredBase);
}

void HintApplier::applyKite(const IHint& hint) {
    if (const auto* pattern = beginStep<PatternData>(hint))
        strike(kiteTargets(*pattern), CoveredBase);
}

void HintApplier::applyEmptyRectangle(const IHint& hint) {
    // Cell 2 of the pattern is the one that loses the digit, the same that the explanation
    // strikes.
    if (const auto* rectangle = beginStep<_empty_rectangle_data_>(hint))
        strike(Targets{{patternCell(*rectangle, 2), rectangle->digit}}, CoveredBase);
}

void HintApplier::applyUniqueRectangle(const IHint& hint) {
    strikeListed<_unique_rectangle_data_>(hint);
}

void HintApplier::applyUniqueLoop(const IHint& hint) {
    strikeListed<_unique_loop_data_>(hint);
}

void HintApplier::applyBUG(const IHint& hint) {
    strikeListed<_rectangle_bug_data_>(hint);
}

void HintApplier::applyWing(const IHint& hint) {
    strikeListed<_wing_data_>(hint);
}

void HintApplier::applyALP(const IHint& hint) {
    strikeListed<_alp_data_>(hint);
}

void HintApplier::applyExoFinnedFish(const IHint& hint) {
    // The same kind of record as in applyFish, but here the targets are read from its list instead
    // of being worked out from the holders.
    strikeListed<_fish_data_>(hint);
}

void HintApplier::applyXChain(const IHint& hint) {
    strikeListed<_xchain_data_>(hint);
}

void HintApplier::applyAic(const IHint& hint) {
    const auto* chain = beginStep<_aic_data_>(hint);
    if (chain == nullptr)
        return;
    // Struck before the placement, while the cell to be filled still has its notes; once it holds
    // a number, restoreSearchedNotes would pass it over.
    strike(listedTargets(*chain), ListedBase);
    // A chain need not settle a digit. Without a placement, the eliminations are the whole effect.
    if (const auto placement = placementOf(*chain))
        _board.setNumber(placement->cell, placement->digit, CellOwner::Player);
}

} // namespace tilvaro
