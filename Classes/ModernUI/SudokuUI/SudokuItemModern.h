#pragma once

#include "ModernUI/SudokuUI/ISudokuItemModern.h"
#include "SudokuUI/SudokuBaseUI/SpriteDigitCell.h"

namespace tilvaro {

/// The modern look's plain cell: a number or up to nine notes, and the markers that hints put behind them.
class SudokuItemModern : public SpriteDigitCell<ISudokuItemModern> {
public:
    static SudokuItemModern* create() { return engine::make<SudokuItemModern>(); }
    SudokuItemModern();

    engine::Vec2 getMultiNumberPos(int index) const override;

protected:
    bool hasDigitBatch() const override { return true; }
    engine::Sprite* addDigitSprite(int digit, bool note) override;
    void fitDigitSprite(engine::Sprite& digit, bool note) override;
};

} // namespace tilvaro
