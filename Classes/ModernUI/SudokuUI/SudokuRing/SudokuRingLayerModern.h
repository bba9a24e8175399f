#pragma once

#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "ModernUI/SudokuUI/SudokuRing/SudokuRingItemModern.h"
#include "SudokuUI/SudokuRing/RingBoard.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// A shader paints the highlights over one picture of the disc, and the hub repeats the selected cell's number or
/// notes in a readable size.
class SudokuRingLayerModern : public RingBoard<ISudokuLayerModern> {
public:
    SudokuRingLayerModern() : RingBoard(ModernRing) {}

    bool createLayerLaszy(engine::NodeCallback created) override;

    void selectNumber(int digit, bool force) override;
    void selectArea(Cell cell) override { ISudokuLayer::selectArea(cell); } // NOLINT(bugprone-parent-virtual-call)
    void selectCurItem(Cell cell) override;
    void cancelSelect() override;
    /// Shades the highlighted cells; the disc has no outlines.
    void showSelectAreaFrame(std::span<const Cell> /*cells*/, engine::Color /*color*/) override { commitShaderData(); }

protected:
    const engine::Node* discNode() const override { return _disc; }
    void showHub(const ISudokuItem* item) override;

private:
    void buildDisc();
    void addCell(Cell cell);
    void commitShaderData();
    void onRenderUpdate() { commitShaderData(); }

    engine::Node* _disc = nullptr;
    engine::Effect* _effect = nullptr;
    engine::Label* _hubNumber = nullptr;
    std::array<engine::Label*, GridSize> _hubNotes{};
};

} // namespace tilvaro
