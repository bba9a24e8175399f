#pragma once

#include "PaperUI/SudokuUI/PaperCellBase.h"

namespace tilvaro {

/// The cell of the paper boards: a number in ink or up to nine notes in pencil, and the markers that hints put behind
/// them. Its digits are sprites in the board's batch of `PaperDigits`, beside the cell and not in it.
class IXSudokuItem : public PaperCellBase {
public:
    /// The paper look's cell, whatever the type; null for a look that is not paper.
    static IXSudokuItem* createSudokuItem(SudokuType type, SudokuPadTheme pad);

    /// The board calls this once, when it takes the cell in.
    void setSudokuNumberBatchNode(engine::SpriteBatch* digits) { _digits = digits; }

    void setPosition(engine::Vec2 position) override;

    void selectCandidates(int digit) override;
    void cancelSelectCandidates() override;

    void setNumberColor(engine::Color color, NumberAnimation animation = NumberAnimation::None) override;
    void setNoteColor(int digit, engine::Color color) override;
    void setNumberBaseShow(NumberBase type, bool show, engine::Color color, bool animate) override;
    void setNoteBaseShow(int digit, int kind, bool show, engine::Color color) override;

    void shakeItem() override;
    void blinkItem(bool /*on*/) override {}
    void fadeNumberItem(bool in, float seconds) override;
    void showInput(bool show) override;
    /// Moves the notes down and to the right, out of the way of a cage's total.
    void setSmallMultiNumber() override;
    engine::Vec2 getMultiNumberPos(int index) const override;
    void updateNumberColor() override;

    /// The sprite of the number, if the cell shows one.
    engine::Sprite* getNumberSprite() const { return _numberSprite; }

protected:
    IXSudokuItem() = default;

    void drawNumber(int before, NumberAnimation animation) override;
    void drawNotes() override;
    void drawNoteShown(int digit, bool show, engine::Color color) override;
    void drawMode() override;

private:
    void showNumber(int digit, NumberAnimation animation);
    void hideNumber(NumberAnimation animation);
    void placeSprites();
    void updateNoteColors();

    /// These make the sprite on first use, transparent.
    engine::Sprite& noteSprite(int digit);
    engine::Sprite& noteBaseSprite(int digit);

    engine::SpriteBatch* _digits = nullptr;
    engine::Sprite* _numberSprite = nullptr;
    engine::Sprite* _numberBase = nullptr;
    std::array<engine::Sprite*, GridSize> _noteSprites{};
    std::array<engine::Sprite*, GridSize> _noteBaseSprites{};
    bool _smallNotes = false;
};

/// The only paper cell that the boards make.
class SudokuItemPaper final : public IXSudokuItem {};

} // namespace tilvaro
