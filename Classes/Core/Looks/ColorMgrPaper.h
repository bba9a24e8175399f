#pragma once

#include "Core/Singleton.h"
#include "Engine/Base/Color.h"

namespace tilvaro {

/// The colours of the paper look.
class ColorMgrPaper : public Singleton<ColorMgrPaper> {
public:
    static constexpr engine::Color Given{0, 0, 0};
    static constexpr engine::Color Input{84, 92, 206};
    static constexpr engine::Color Error{187, 83, 83};
    static constexpr engine::Color Hint{104, 161, 84};
    static constexpr engine::Color Key{0, 0, 0};
    static constexpr engine::Color KeyNumberCount{165, 165, 165};
    static constexpr engine::Color KeyNote{103, 103, 103};
    /// The wash behind the chosen width of the pen.
    static constexpr engine::Color BrushMark{255, 243, 200};
};

} // namespace tilvaro
