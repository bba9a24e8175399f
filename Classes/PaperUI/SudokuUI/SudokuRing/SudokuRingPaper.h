#pragma once

#include "PaperUI/SudokuUI/IXSudokuLayer.h"
#include "PaperUI/SudokuUI/SudokuRing/SudokuRingItemPaper.h"
#include "SudokuUI/SudokuRing/RingBoard.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// The ring board on a paper page. A shader shades the highlighted cells in pencil under the drawn rings, the current
/// cell darkest, and the hub repeats the selected cell's number or notes in a readable size. It takes only the touches
/// on its disc.
class SudokuRingPaper : public RingBoard<IXSudokuLayer> {
public:
    SudokuRingPaper() : RingBoard(PaperRing) {}

    bool createLayerLaszy(engine::NodeCallback created) override;

    void onItemMoveIn(engine::Node* item) override;
    void selectNumber(int digit, bool force) override;
    void selectArea(Cell cell) override;
    void selectCurItem(Cell cell) override;
    void cancelSelect() override;
    /// The disc has no outlines: it shades the cells instead.
    void showSelectAreaFrame(std::span<const Cell> cells, engine::Color color) override;

    /// The sprite that the shader draws, under the drawn rings.
    engine::Sprite* getOverlay() const { return _overlay; }
    engine::Sprite* getRings() const { return _rings; }
    const engine::Label& getHubNumber() const { return *_hubNumber; }
    const engine::Label& getHubNote(int digit) const { return *_hubNotes[digit - 1]; }

protected:
    const engine::Node* discNode() const override { return _disc; }
    void showHub(const ISudokuItem* item) override;

private:
    void buildDisc();
    void addCell(Cell cell);
    void commitShaderData();

    engine::Node* _disc = nullptr;
    engine::Sprite* _overlay = nullptr;
    engine::Sprite* _rings = nullptr;
    engine::Label* _hubNumber = nullptr;
    std::array<engine::Label*, GridSize> _hubNotes{};
};

} // namespace tilvaro
