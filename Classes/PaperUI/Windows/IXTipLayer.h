#pragma once

#include "Core/Names.h"
#include "Engine/Scene/Node.h"

namespace engine {
class Label;
}

namespace tilvaro {

/// The paper toast: a dark band across the screen with one line of white text, centred on the node's origin. It takes
/// no touches.
class IXTipLayer : public engine::Node {
public:
    static constexpr float BandHeight = 90;

    static IXTipLayer* createTipLayer() { return engine::make<IXTipLayer>(); }

    IXTipLayer();

    /// Where the toast rests, in its parent.
    void setOrgPosition(engine::Vec2 position) { _orgPosition = position; }
    /// Rises into place, stays a second, fades and removes itself. Shown again, it starts afresh.
    void showTips(const std::string& text);

    const engine::Label& label() const { return *_label; }

private:
    engine::Label* _label;
    engine::Vec2 _orgPosition;
};

} // namespace tilvaro
