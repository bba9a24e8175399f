#pragma once

#include "Core/Names.h"
#include "Core/Singleton.h"
#include "Engine/Base/Color.h"

#include <array>

namespace tilvaro {

/// The colours of the modern look. They are constants, so no instance is needed: `ColorMgrModern::Text`.
class ColorMgrModern : public Singleton<ColorMgrModern> {
public:
    static constexpr engine::Color Text{135, 67, 5};
    static constexpr engine::Color Given{135, 77, 27};
    static constexpr engine::Color Error{197, 24, 24};
    static constexpr engine::Color Hint{95, 162, 9};
    static constexpr engine::Color Input{10, 106, 194};
    static constexpr engine::Color KeyLabel{255, 243, 200}; ///< also the icons of the tool buttons
    static constexpr engine::Color NumberKey{206, 108, 19};
    static constexpr engine::Color NoteKey = NumberKey.withAlpha(179);
    static constexpr engine::Color HighlightedNote{255, 249, 226};

    /// One for each grid of a board of overlapping grids.
    static constexpr std::array<engine::Color, 4> Grids{
        {{28, 173, 255}, {242, 38, 38}, {206, 108, 19}, {145, 230, 37}}};

    /// The colour of a grid; they repeat from the fifth on.
    static constexpr engine::Color getColorByIndex(int grid) { return Grids[grid % Grids.size()]; }

    /// The colour of a digit of the role in the look in force.
    static engine::Color getHintColorByIndex(ColorId id);
};

} // namespace tilvaro
