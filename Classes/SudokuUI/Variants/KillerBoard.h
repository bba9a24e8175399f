/*
 * Adds the cage rules to a look's board: it answers which cells a cage covers, and turns the
 * outcome of a rule check into an error state for each cage, which the look draws.
 */
#pragma once

#include "SudokuUI/Variants/VariantBoard.h"

#include <algorithm>

namespace tilvaro {

template <class Board>
class KillerBoard : public VariantBoard<Board, SudokuType::Killer>, public ISudokuKillerLayer {
public:
    Region getCellPos(int cage) const override { return cage < GridSize ? this->rules().region(cage) : Region{}; }

protected:
    /// Shows whether the cage's digits have gone past its total.
    virtual void showCageError(int cage, bool error) = 0;

    void showRuleErrors(const RuleErrors& errors) override {
        // Cages without an error are told so too, which lets the look clear an earlier mark.
        for (int cage = 0; cage < std::ssize(this->rules().cages()); ++cage)
            showCageError(cage, std::ranges::find(errors.cages, cage) != errors.cages.end());
        if (errors.selectedTooLarge)
            this->getCurSudokuItem()->shakeItem();
    }
};

} // namespace tilvaro
