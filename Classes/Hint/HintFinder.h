#pragma once

#include "Hint/HintBoard.h"
#include "Hint/IHint.h"

namespace tilvaro {

/// Finds the next hint for a board. Each finder gives a hint with its steps built, or null.
///
/// From `hintByHandleCandidates` on, the finders trust the player's notes, and take an empty cell without notes to
/// allow every digit.
class HintFinder {
public:
    using Hint = std::unique_ptr<IHint>;

    explicit HintFinder(HintBoard& board) : _board(board) {}

    /// A wrong digit if there is one, else the simplest technique that applies, else the answer of some open cell.
    /// In a training game only `hintTrain` follows the search for wrong digits; its level is the technique.
    Hint getHint(SudokuGameMode mode = SudokuGameMode::Practise, int level = 0) const;

    /// Runs the finder of one technique, which may come up with another member of its family.
    Hint hintTrain(SudokuSkillType skill) const;

    /// The notes, with all nine digits for an empty cell that has none.
    CandidateGrid getUserCandidates() const;

    /// Every candidate that the numbers on the board leave.
    CandidateGrid getFullCandidates() const;

    Hint hintByCheckError() const;
    Hint hintByNakedSingle() const;
    Hint hintByHiddenSingleInBox() const;
    Hint hintByHiddenSingleInRow() const;
    Hint hintByHiddenSingleInCol() const;

    /// Offers to fill in the candidates while some empty cell has no notes.
    Hint hintByAllNotes() const;

    /// A note that a number rules out, a cell with one note, or a digit noted only once in a unit.
    Hint hintByHandleCandidates() const;

    Hint hintByPointint() const;
    Hint hintByClaiming() const;
    Hint hintByNumberSet() const;

    /// Only naked subsets, or only hidden ones, as `skill` is.
    Hint hintByNumberSetHint(SudokuSkillType skill) const;

    Hint hintByFish() const;
    Hint hintByALP() const;
    Hint hintByEmptyRectangle() const;
    Hint hintByUniqueRectangle() const;
    Hint hintByUniqueLoop() const;
    Hint hintByBug() const;
    Hint hintByWing() const;
    Hint hintBySkyscraper() const;
    Hint hintByKite() const;
    Hint hintByExoFinnedFish() const;
    Hint hintByXChain() const;
    Hint hintByAic() const;
    Hint hintByRandomAnswer() const;

    /// Paints the colours of a colouring chain on the board's notes. No hint explains one, so this gives none.
    Hint hintByColouring() const;

    /// No hint explains a trial, so this finds none.
    static Hint hintByAPE() { return nullptr; }

private:
    Grid numbers() const;

    Hint makeHint(HINT_TYPE type, const HintData& data) const;
    template <class Record>
    Hint makeHint(HINT_TYPE type, const std::optional<Record>& found) const;
    template <class Record, class Search>
    std::optional<Record> searchModel(Search search) const;
    Hint findNumberSet(bool naked, bool hidden) const;

    HintBoard& _board;
};

} // namespace tilvaro
