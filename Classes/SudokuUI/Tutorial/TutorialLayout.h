#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace tilvaro {

/// How a look arranges a tutorial. From the top: a square board as wide as the tutorial, the text, the page counter.
struct TutorialLayout {
    float gapAboveBoard = 0;
    float gapBelowBoard = 0;
    float counterHeight = 0;
    float fontSize = 0;
    engine::Color textColor;

    // Within a tutorial of that size.

    engine::Rect boardArea(engine::Size size) const;
    engine::Rect textArea(engine::Size size) const;
    engine::Rect counterArea(engine::Size size) const;
};

} // namespace tilvaro
