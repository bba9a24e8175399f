#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"

namespace engine {
class Node;
class RenderTarget;
} // namespace engine

namespace tilvaro {

class LightNoiseSprite;

/// A picture of a paper window, drawn once from its pieces and then given grain and the light that falls from the top
/// of the screen: plain paper, and the band along its top edge.
class PaperSheet {
public:
    static constexpr engine::Color PaperColor{250, 250, 250};
    static constexpr float BandHeight = 76;

    explicit PaperSheet(engine::Size size, float bandHeight = BandHeight);

    /// Draws a node with its centre at that point of the sheet.
    void draw(engine::Node& piece, engine::Vec2 centre);
    /// Draws a rectangle of that colour.
    void fill(const engine::Rect& area, engine::Color color);
    /// Draws one of the paper look's own pictures, if it can be had, with its centre at that point.
    void drawPaperPicture(const std::string& name, engine::Vec2 centre);
    /// The shadow that the band casts over what lies below it.
    void drawBandShadow();

    /// The sheet, placed by its centre, with the light's lower-left corner at that point of the screen.
    LightNoiseSprite* finish(engine::Vec2 lightCorner) const;
    /// The light's lower-left corner when the light hangs from the middle of the screen's top edge.
    static engine::Vec2 lightFromTop();

private:
    engine::Size _size;
    float _bandHeight;
    engine::Retained<engine::RenderTarget> _target;
};

} // namespace tilvaro
