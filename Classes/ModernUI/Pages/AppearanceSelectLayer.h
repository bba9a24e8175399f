#pragma once

#include "ModernUI/Pages/PictureChoicePage.h"

namespace tilvaro {

/// Chooses the look of the next game, or the classic look, which takes over at once.
class AppearanceSelectLayer : public PictureChoicePage {
public:
    static AppearanceSelectLayer* createLayer(engine::Size size) { return engine::make<AppearanceSelectLayer>(size); }
    explicit AppearanceSelectLayer(engine::Size size);

private:
    static Choices choices();
    void addClassicChoice();
    static void switchToClassic();
};

} // namespace tilvaro
