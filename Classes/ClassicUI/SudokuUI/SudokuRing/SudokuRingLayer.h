#pragma once

#include "ClassicUI/SudokuUI/ISudokuLayerClassic.h"
#include "ClassicUI/SudokuUI/SudokuRing/SudokuRingItem.h"
#include "SudokuUI/SudokuRing/ShadedRingBoard.h"

namespace engine {
class Effect;
class Label;
class Sprite;
} // namespace engine

namespace tilvaro {

/// The classic ring: one picture of the disc, which a shader shades by the cells' states, with a thin line of the
/// accent along the inner edge of the current cell. The hub repeats the selected cell's number, or its notes.
class SudokuRingLayer : public ShadedRingBoard<ISudokuLayerClassic> {
public:
    /// The values that the shader is given for each cell.
    enum Shade { Plain = 0, Highlighted = 1, Current = 2 };

    SudokuRingLayer() : ShadedRingBoard(ClassicRing) {}

    /// What the shader was last given, cell (x, y) at x + 9y.
    const std::array<int, CellCount>& shades() const { return _shades; }
    const std::array<int, CellCount>& opacities() const { return _opacities; }
    /// The number on the hub, or nothing.
    const engine::Label* hubNumber() const { return _hubNumber; }
    /// Its note of that digit.
    const engine::Label* hubNote(int digit) const { return _hubNotes[digit - 1]; }

protected:
    const engine::Node* discNode() const override { return _disc ? &grid() : nullptr; }
    void showHub(const ISudokuItem* item) override;

    void drawPicture() override;
    ISudokuItem* createCell(Cell cell) override;
    void onCellAdded(ISudokuItem& item, Cell cell) override;
    void shadeCells() override;

private:
    engine::Sprite* _disc = nullptr;
    engine::Effect* _effect = nullptr;
    engine::Label* _hubNumber = nullptr;
    std::array<engine::Label*, GridSize> _hubNotes{};
    std::array<int, CellCount> _shades{};
    std::array<int, CellCount> _opacities{};
};

} // namespace tilvaro
