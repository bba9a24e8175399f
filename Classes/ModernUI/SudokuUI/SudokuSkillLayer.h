/*
 * Creates a training board for a given puzzle type and shows a wrong cell by its tile, going back
 * to the plain tile once the cell is no longer wrong.
 */
#pragma once

#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "SudokuUI/Training/TrainingBoard.h"

namespace tilvaro {

/// The modern look's board for training a technique.
class SudokuSkillLayer : public TrainingBoard<ISudokuLayerModern> {
public:
    static SudokuSkillLayer* createSudokuLayer(SudokuType type) {
        auto* board = engine::create<SudokuSkillLayer>();
        // The type is set before the caller gets the board.
        if (board)
            board->setSudokuType(type);
        return board;
    }

protected:
    void showCellError(Cell cell, bool wrong) override { setItemBase(cell, wrong ? Tile::Apricot : Tile::Plain); }
};

} // namespace tilvaro
