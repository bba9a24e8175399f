#pragma once

#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "SudokuUI/Variants/VariantBoard.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// The standard rules on a disc: rings for rows and sectors for columns. A shader paints the highlights over one
/// picture of the disc, and the hub repeats the selected cell's number or notes in a readable size.
class SudokuRingLayerModern : public VariantBoard<ISudokuLayerModern, SudokuType::Ring> {
public:
    bool createLayerLaszy(engine::NodeCallback created) override;

    /// The disc has no grid: always (0, 0).
    engine::Vec2 coordinate2Pixel(Cell /*place*/) const override { return {}; }
    /// For a point of the disc; `NoCell` on the hub and beyond the rim.
    Cell pixel2Coordinate(engine::Vec2 point) const override;

    void selectItem(Cell cell) override;
    void selectNumber(int digit, bool force) override;
    void selectArea(Cell cell) override { ISudokuLayer::selectArea(cell); } // NOLINT(bugprone-parent-virtual-call)
    void selectCurItem(Cell cell) override;
    void cancelSelect() override;
    /// Shades the highlighted cells; the disc has no outlines.
    void showSelectAreaFrame(std::span<const Cell> /*cells*/, engine::Color /*color*/) override { commitShaderData(); }
    void checkError() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    void buildDisc();
    void addCell(Cell cell);
    void touchCell(Cell cell);
    void commitShaderData();
    void onRenderUpdate() { commitShaderData(); }
    void updateHub();

    engine::Node* _disc = nullptr;
    engine::Effect* _effect = nullptr;
    engine::Label* _hubNumber = nullptr;
    std::array<engine::Label*, GridSize> _hubNotes{};
    Cell _touchedCell = NoCell;
};

} // namespace tilvaro
