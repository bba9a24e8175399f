#pragma once

#include "Generator/Search/BandSearch.h"
#include "Generator/Search/Digging.h"
#include "Generator/Search/GridCover.h"

namespace tilvaro {

/// The plain 9x9 rules, whose searches all take the fast way.
class StandardCover : public GridCover {
public:
    explicit StandardCover(StopFlag stop = {});

    /// Digits are tried in a fresh random order for either kind of search.
    SudokuAnswer getSudokuAnswer(CellView puzzle, AnswerSearch kind = AnswerSearch::Counted) override;

    std::optional<Cells> generateCompleteSudoku() override;

    /// Adds a line with the number of givens.
    void printSudoku(CellView cells) const override;

    /// Shuffles the order in which the digits of an empty cell are tried.
    void random19() { shuffleValues(_digitOrder); }

protected:
    Found search(CellView puzzle, const Query& query) override;
    bool isRedundant(Cells& puzzle, int cell) override;

private:
    BandSearch _bands;
    DigitOrder _digitOrder = randomDigits();
    Cells _lastGrid; ///< guides the guesses while thinning: a rival answer mostly agrees with it
};

} // namespace tilvaro
