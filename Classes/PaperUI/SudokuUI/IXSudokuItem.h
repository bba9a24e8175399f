#pragma once

#include "PaperUI/SudokuUI/PaperCellBase.h"
#include "SudokuUI/SudokuBaseUI/SpriteDigitCell.h"

namespace tilvaro {

/// The cell of the paper boards: a number in ink or up to nine notes in pencil, and the markers that hints put behind
/// them. Its digits are sprites in the board's batch of `PaperDigits`, beside the cell and not in it.
class IXSudokuItem : public SpriteDigitCell<PaperCellBase> {
public:
    /// The paper look's cell, whatever the type.
    static IXSudokuItem* createSudokuItem(SudokuType type);

    /// The board calls this once, when it takes the cell in.
    void setSudokuNumberBatchNode(engine::SpriteBatch* digits) { _digits = digits; }

    engine::Vec2 getMultiNumberPos(int index) const override;

protected:
    IXSudokuItem() = default;

    bool hasDigitBatch() const override { return _digits != nullptr; }
    engine::Sprite* addDigitSprite(int digit, bool note) override;
    engine::Vec2 noteMarkerOffset() const override { return {-0.3F, 1}; }
    /// The player's own marker under a picked note is of a colour of its own.
    engine::Color markerColor(ColorId role) const override;

private:
    engine::SpriteBatch* _digits = nullptr;
};

/// The only paper cell that the boards make.
class SudokuItemPaper final : public IXSudokuItem {};

} // namespace tilvaro
