#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// A node that starts with the visible size, is placed by its lower-left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with its tint at its opacity.
class ColorLayer : public Layer {
public:
    /// The colour's alpha becomes the opacity.
    explicit ColorLayer(Color color = colors::Transparent);
    ColorLayer(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toTarget, Color color) override;
};

/// The root of a tree that the stage can run.
class Scene : public Layer {};

} // namespace engine
