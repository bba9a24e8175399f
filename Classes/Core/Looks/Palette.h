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
    engine::Color highlightedNote; ///< a digit on its marker

    /// The colour of a digit of that role: `ColorId::White` is a digit on its marker.
    engine::Color colorOf(ColorId role) const;
};

/// The classic palette follows that look's mode and accent colour.
Palette paletteOf(Look look);

} // namespace tilvaro
