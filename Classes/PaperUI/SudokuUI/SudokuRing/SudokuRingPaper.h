#pragma once

#include "PaperUI/SudokuUI/IXSudokuLayer.h"
#include "PaperUI/SudokuUI/SudokuRing/SudokuRingItemPaper.h"
#include "SudokuUI/SudokuRing/WholeRingBoard.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// The ring board on a paper page. A shader shades the highlighted cells in pencil under the drawn rings, the current
/// cell darkest, and the hub repeats the selected cell's number or notes in a readable size. It takes only the touches
/// on its disc.
class SudokuRingPaper : public WholeRingBoard<IXSudokuLayer, SudokuRingItemPaper> {
public:
    SudokuRingPaper();

    engine::Sprite* getRings() const { return _rings; }
    const engine::Label& getHubNumber() const { return *_hubNumber; }
    const engine::Label& getHubNote(int digit) const { return *_hubNotes[digit - 1]; }

protected:
    void showHub(const ISudokuItem* item) override;
    void drawDisc(engine::Node& disc) override;
    void shadeCells() override;

private:
    engine::Sprite* _overlay = nullptr;
    engine::Sprite* _rings = nullptr;
    engine::Label* _hubNumber = nullptr;
    std::array<engine::Label*, GridSize> _hubNotes{};
};

} // namespace tilvaro
