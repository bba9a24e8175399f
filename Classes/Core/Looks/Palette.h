#pragma once

#include "Core/Names.h"
#include "Engine/Base/Color.h"

namespace tilvaro {

/// The colours that code shared by the looks asks for by their role. Each look has its own.
struct Palette {
    engine::Color text;  ///< of titles and running text
    engine::Color given; ///< the givens' digits
    engine::Color input; ///< the player's digits and notes
    engine::Color error;
    engine::Color hint;
    engine::Color highlightedNote; ///< a digit on its marker, and a frame round cells that stands for no role

    /// The colour in which the look draws a role, the one that a stored colour id names: `ColorId::White` is that of
    /// `highlightedNote`.
    engine::Color colorOf(ColorId role) const;
    /// The role whose digits are drawn in the colour, where roles share one the first of hint, input, error and given;
    /// `ColorId::White` for a colour of none.
    ColorId roleOf(engine::Color color) const;
};

/// The classic palette follows that look's mode and accent colour.
Palette paletteOf(Look look);

} // namespace tilvaro
