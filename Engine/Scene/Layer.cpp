/*
 * Sets up layers the size of the visible area and fills colour layers with their tint.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Stage.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(stage().getVisibleSize());
    setAnchor(anchor::Center);
    setPlacedByCorner(true);
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, stage().getVisibleSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    Node::setContentSize(size);
    // `setColor` ignores alpha, so the opacity has to be set separately.
    Node::setColor(color);
    Node::setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toTarget, Color color) {
    renderer.fill(toTarget, getBounds(), color);
}

} // namespace engine
