#pragma once

#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Sprite.h"

namespace engine {

/// Whether a render target has depth and stencil buffers beside its colours.
enum class DepthStencil : bool { None, Depth24Stencil8 };

/// A texture to draw into, at once and outside the frame. It starts transparent and keeps its content.
///
/// The texture is stored upside down and outlives the target. As a node, the target shows its content upright and is
/// placed by its centre.
class RenderTarget : public Sprite {
public:
    /// `density` is the number of pixels to a point; 0 gives the asset pictures' density, whatever the window's size.
    explicit RenderTarget(Size size, float density = 0, DepthStencil buffers = DepthStencil::None);

    /// Also clears the depth buffer to the farthest and the stencil buffer to 0, if there are those.
    void clear(Color color = colors::Transparent);
    /// The bits of each value of its depth and of its stencil buffer: 0 without them.
    int depthBits() const { return _texture->depthBits(); }
    int stencilBits() const { return _texture->stencilBits(); }
    /// Draws a visible node and its children as if the target were its parent, whether or not it has one.
    void render(Node& node);

    /// A new sprite that shows the texture upright.
    Sprite* makeSprite() const;
    /// The content, upright.
    Image toImage() const;
};

/// An upright picture of the node's own area with `scale` pixels to a point, wherever the node stands and even if it is
/// hidden. The picture is taken at once; it is empty when the node has no size.
Image capture(Node& node, float scale = 1);

} // namespace engine
