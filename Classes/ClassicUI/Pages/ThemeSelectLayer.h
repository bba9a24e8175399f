#pragma once

#include "Engine/Scene/Layer.h"

namespace engine {
class Sprite;
}

namespace tilvaro {

/// A scene of its own that shows the preview of a look, the modern one, in a blue frame.
class ThemeSelectLayer : public engine::Layer {
public:
    static constexpr const char* PictureName = "theme-image-2.webp";

    /// A new scene that holds a new chooser.
    static engine::Scene* createScene();
    static ThemeSelectLayer* create() { return engine::create<ThemeSelectLayer>(); }

    bool init();
    void initData();

    /// Null when the picture cannot be loaded.
    engine::Sprite* getPicture() const { return _picture; }
    engine::Sprite* getFrame() const { return _frame; }

private:
    engine::Size _visibleSize;
    engine::Sprite* _picture = nullptr;
    engine::Sprite* _frame = nullptr;
};

} // namespace tilvaro
