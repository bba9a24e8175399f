#pragma once

#include "ModernUI/Pages/PictureChoicePage.h"

namespace tilvaro {

/// Chooses the look of the next game.
class AppearanceSelectLayer : public PictureChoicePage {
public:
    static AppearanceSelectLayer* createLayer(engine::Size size) { return engine::make<AppearanceSelectLayer>(size); }
    explicit AppearanceSelectLayer(engine::Size size);

private:
    static Choices choices();
};

} // namespace tilvaro
