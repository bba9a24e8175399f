#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {
class Label;
} // namespace engine

namespace tilvaro {

/// The classic look's toast: a band of the accent colour with white text. It rises into place, stays a second, fades
/// away and removes itself.
class TipsLayer : public engine::Layer {
public:
    /// The band is as wide as the screen and this tall.
    static constexpr float BandHeight = 100;
    /// From the start of the rise to the end of the fade.
    static constexpr float ShowTime = 0.18F + 1 + 0.18F;

    static TipsLayer* create() { return engine::create<TipsLayer>(); }
    /// Puts a new toast on `parent`, centred at that share of its height, and shows the text.
    static TipsLayer* show(engine::Node& parent, const std::string& text, float heightRatio);

    bool init();
    void initData();
    void initUI();

    /// Where the band comes to rest, in its parent.
    void setRestingPosition(engine::Vec2 position) { _restingPosition = position; }
    engine::Vec2 getRestingPosition() const { return _restingPosition; }

    /// Shows the text with the toast's animation, from its start.
    void showTips(const char* text);

private:
    engine::Size _visibleSize;
    engine::Size _bandSize;
    engine::Vec2 _restingPosition;
    engine::Label* _text = nullptr;
};

} // namespace tilvaro
