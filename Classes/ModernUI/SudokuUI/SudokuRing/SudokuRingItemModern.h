#pragma once

#include "ModernUI/SudokuUI/ISudokuItemModern.h"
#include "SudokuUI/SudokuRing/RingItem.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// The modern look's disc: 750 points across.
inline constexpr RingGeometry ModernRing{33, 38};

/// A cell of the ring board. It only writes its number and notes into its sector; the board paints the highlights and
/// takes the touches.
class SudokuRingItemModern : public RingItem<ISudokuItemModern> {
public:
    static SudokuRingItemModern* create() { return engine::make<SudokuRingItemModern>(); }
    SudokuRingItemModern();

protected:
    void refresh() override;
    engine::Label* createNote(int digit) override;
    void colourNote(engine::Label& note, engine::Color color) override { note.setColor(color); }
};

/// Adds a white label for a digit, so that the digit looks centred at `position`.
engine::Label* addDigitLabel(engine::Node& parent, float fontSize, engine::Vec2 position);

} // namespace tilvaro
