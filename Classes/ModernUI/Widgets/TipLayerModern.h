#pragma once

#include "Engine/Scene/Node.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// A toast: a bar across the screen with one line of text, centred on the node's origin. It takes no touches.
class TipLayerModern : public engine::Node {
public:
    static TipLayerModern* create() { return engine::make<TipLayerModern>(); }
    TipLayerModern();

    /// Where the toast rests, in its parent.
    void setBasePosition(engine::Vec2 position) { _basePosition = position; }
    /// Rises into place, stays a second, fades, and removes itself.
    void showTips(const std::string& text);

private:
    engine::Label* _text;
    engine::Vec2 _basePosition;
};

} // namespace tilvaro
