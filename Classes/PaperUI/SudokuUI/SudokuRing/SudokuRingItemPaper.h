#pragma once

#include "PaperUI/SudokuUI/PaperCellBase.h"
#include "SudokuUI/SudokuRing/RingItem.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// The paper look's disc: 702 points across, like its square boards.
inline constexpr RingGeometry PaperRing{27, 36};

/// A cell of the paper ring board. It only writes its number and notes into its sector, in the paper's ink and pencil;
/// the board shades the highlights and takes the touches.
class SudokuRingItemPaper : public RingItem<PaperCellBase> {
public:
    SudokuRingItemPaper();

protected:
    void refresh() override;
    engine::Label* createNote(int digit) override;
    void colourNote(engine::Label& note, engine::Color color) override { note.setTextColor(color); }
};

} // namespace tilvaro
