#pragma once

#include "ModernUI/SudokuUI/ISudokuLayerModern.h"
#include "ModernUI/SudokuUI/SudokuRing/SudokuRingItemModern.h"
#include "SudokuUI/SudokuRing/WholeRingBoard.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// A shader paints the highlights over one picture of the disc, and the hub repeats the selected cell's number or
/// notes in a readable size.
class SudokuRingLayerModern : public WholeRingBoard<ISudokuLayerModern, SudokuRingItemModern> {
public:
    SudokuRingLayerModern();

protected:
    void showHub(const ISudokuItem* item) override;
    void drawDisc(engine::Node& disc) override;
    void shadeCells() override;

private:
    engine::Effect* _effect = nullptr;
    engine::Label* _hubNumber = nullptr;
    std::array<engine::Label*, GridSize> _hubNotes{};
};

} // namespace tilvaro
