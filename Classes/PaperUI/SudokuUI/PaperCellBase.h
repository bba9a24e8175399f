#pragma once

#include "Engine/Rendering/Sprite.h"
#include "SudokuUI/SudokuBaseUI/ISudokuItem.h"

namespace tilvaro {

/// What every cell of a paper board has, whatever it writes: a wash under it, drawn by the board's cell-base shader.
///
/// The wash is a sprite in the board's batch, beside the cell and not in it, so that all 81 take one draw call. Its
/// colour is read as commands: red the colour tags, green the white disc of the current cell, blue the pink of an
/// error, and its opacity is the blue of the highlight.
class PaperCellBase : public ISudokuItem {
public:
    static constexpr float Side = 77;
    static constexpr engine::Vec2 Center{Side / 2, Side / 2};

    /// The board calls this once, when it takes the cell in.
    void setSudokuItemBaseBatchNode(engine::SpriteBatch* batch);
    /// Null before the board has taken the cell in.
    engine::Sprite* getItemBase() const { return _base; }

    /// 0..1, as the disc of the current cell comes up.
    float getDiscLevel() const { return _disc; }
    bool isErrorFilled() const { return _errorFill; }

    void setPosition(engine::Vec2 position) override;
    /// The pink wash of a cell in which the player has gone wrong.
    void setItemError(bool error) override;

protected:
    explicit PaperCellBase(CellKind kind = CellKind::Plain);

    /// The current cell has its disc in place of the wash.
    void drawHighlight() override;
    void drawCurrent() override;
    void drawColorTags() override { updateBase(); }

private:
    void updateBase();
    void fadeWash();

    engine::Sprite* _base = nullptr;
    float _highlight = 0;
    float _disc = 0;
    bool _errorFill = false;
};

} // namespace tilvaro
