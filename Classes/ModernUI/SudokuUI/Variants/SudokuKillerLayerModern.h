#pragma once

#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "SudokuUI/Variants/KillerBoard.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// Cages that touch have tiles of different colours, and each shows its total in its top left corner.
class SudokuKillerLayerModern : public KillerBoard<ISudokuLayerModern> {
protected:
    bool createSudokuItems() override;
    void showSudokuData() override;
    void showCageError(int cage, bool error) override;

private:
    void createBox(const Cage& cage);

    std::vector<engine::Label*> _totals;
};

} // namespace tilvaro
