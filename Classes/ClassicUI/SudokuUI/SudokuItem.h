#pragma once

#include "ClassicUI/SudokuUI/ISudokuItemClassic.h"

#include <array>

namespace engine {
class Label;
}

namespace tilvaro {

/// A cell of the classic boards: one number, or up to nine notes laid out as on a phone's keypad, 1 at the top left.
/// A picked note stands on a small square, in the colour of the givens; a wrong note is not marked.
class SudokuItem : public ISudokuItemClassic {
public:
    static constexpr float NumberFontSize = 32;
    static constexpr float NoteFontSize = Side / 4;

    static SudokuItem* create() { return engine::make<SudokuItem>(); }
    SudokuItem();

    /// The centre of note `index` + 1.
    engine::Vec2 getMultiNumberPos(int index) const override;
    /// Draws the notes smaller and lower, which leaves the top left corner free.
    void setSmallMultiNumber() override;
    bool hasSmallNotes() const { return _smallNotes; }

    void shakeItem() override;
    void fadeNumberItem(bool in, float seconds) override;
    /// Givens stay in sight.
    void showInput(bool show) override;

    const engine::Label& numberLabel() const { return *_number; }
    /// Null for a note that has never been shown.
    const engine::Label* noteLabel(int digit) const { return _notes[digit - 1]; }

protected:
    void drawNumber(int before, NumberAnimation animation) override;
    void drawNotes() override { refresh(); }
    void drawMode() override { refresh(); }
    void drawType() override { refresh(); }
    void drawState(SudokuItemState /*before*/) override { refresh(); }
    void drawNumberColor(NumberAnimation /*animation*/) override { refresh(); }
    void drawNoteColors() override { refresh(); }
    void drawNoteBase(int /*digit*/, bool /*animate*/) override { refresh(); }

private:
    void refresh();
    engine::Label& noteLabelFor(int digit);

    engine::Node* _numberLayer;
    engine::Node* _noteLayer;
    engine::Label* _number;
    std::array<engine::Label*, GridSize> _notes{};
    bool _smallNotes = false;
};

} // namespace tilvaro
