#pragma once

#include "Core/Names.h"
#include "Toolkit/TouchLayer.h"

namespace tilvaro {

class LightNoiseSprite;

/// A fixed paper window: a band along its top, grained paper with the screen's light on it, and room for content
/// below the band. It neither moves nor closes by itself, and takes no touches. Placed by its lower-left corner.
class IXWindow : public TouchLayer {
public:
    static constexpr float BandHeight = 76;

    static IXWindow* createWindow(engine::Size size) { return engine::make<IXWindow>(size); }

    explicit IXWindow(engine::Size size);

    /// Below the band, from the window's lower-left corner.
    engine::Node* getWindowContainer() const { return _container; }
    /// Lets the light follow the window where it has moved, as when whatever holds it slides.
    void updateLightPosition();

private:
    LightNoiseSprite* _paper = nullptr;
    engine::Node* _container = nullptr;
    engine::Size _lightSize;
    engine::Vec2 _lastPosition;
};

} // namespace tilvaro
