#pragma once

#include "Engine/Rendering/DrawNode.h"
#include "SudokuUI/Outline.h"

#include <span>

// Lines as a pen draws them on a puzzle book's page: they waver a little about their course, the same way every time
// for the same ends, so that a board looks drawn and not printed. All go into a `DrawNode`, whose shapes of the same
// paint share one draw call with their neighbours.

namespace tilvaro::pen {

/// Points along the line from `from` to `to`, at most `amplitude` off it; the ends stay where they are.
std::vector<engine::Vec2> waver(engine::Vec2 from, engine::Vec2 to, float amplitude);

void drawLine(engine::DrawNode& node, engine::Vec2 from, engine::Vec2 to, float width, engine::Color color,
              float amplitude);

/// A closed line through the corners, each side wavering by itself.
void drawLoop(engine::DrawNode& node, const Loop& corners, float width, engine::Color color, float amplitude);

/// Dashes of `dash` with gaps of `gap` along a closed line, starting at each corner. No dash enters `keepClear`.
void drawDashedLoop(engine::DrawNode& node, const Loop& corners, float width, engine::Color color, float dash,
                    float gap, std::span<const engine::Rect> keepClear = {});

} // namespace tilvaro::pen
