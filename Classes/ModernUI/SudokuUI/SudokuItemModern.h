#pragma once

#include "ModernUI/SudokuUI/ISudokuItemModern.h"

namespace tilvaro {

/// The modern look's plain cell: a number or up to nine notes, and the markers that hints put behind them.
class SudokuItemModern : public ISudokuItemModern {
public:
    static SudokuItemModern* create() { return engine::make<SudokuItemModern>(); }
    SudokuItemModern();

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
    void setSmallMultiNumber() override;
    engine::Vec2 getMultiNumberPos(int index) const override;
    void updateNumberColor() override;

protected:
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

    engine::Sprite* _numberSprite = nullptr;
    engine::Sprite* _numberBase = nullptr;
    std::array<engine::Sprite*, GridSize> _noteSprites{};
    std::array<engine::Sprite*, GridSize> _noteBaseSprites{};
    bool _smallNotes = false;
};

} // namespace tilvaro
