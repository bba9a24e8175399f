#pragma once

#include "Engine/Rendering/Sprite.h"
#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"

namespace tilvaro {

/// What the cells of the modern look share: the tile under the cell, with its glow and the player's colour tags.
///
/// The tile and the digits are sprites in the board's batches, beside the cell and not inside it, so that all cells
/// together take about a dozen draw calls. A cell that is never given a batch has no tile.
class ISudokuItemModern : public ISudokuItem {
public:
    static constexpr float Side = 74;
    static constexpr engine::Vec2 Center{Side / 2, Side / 2};

    /// One for each digit, from 1.
    using NumberBatches = std::array<engine::SpriteBatch*, GridSize>;

    /// The board calls these two once, when it takes the cell in.
    virtual void setSudokuItemBatchNode(engine::SpriteBatch* batch) { setItemBase(batch); }
    void setSudokuNumberBatchNode(const NumberBatches& batches) { _numberBatches = batches; }
    /// Changes the tile for one with that batch's picture.
    void setItemBase(engine::SpriteBatch* batch);
    /// Null before the board has taken the cell in. Its opacity is the strength of the glow.
    engine::Sprite* getItemBase() const { return _tile; }

    void setPosition(engine::Vec2 position) override;

protected:
    /// Sets the size and the area that takes touches.
    explicit ISudokuItemModern(CellKind kind = CellKind::Plain);

    engine::SpriteBatch& numberBatch(int digit) const { return *_numberBatches[digit - 1]; }

    void drawHighlight() override;
    /// The tile's shader paints the tags as sectors of one, two or three colours.
    void drawColorTags() override { updateTile(); }

private:
    void updateTile();

    NumberBatches _numberBatches{};
    engine::Sprite* _tile = nullptr;
    float _glow = 0;
};

} // namespace tilvaro
