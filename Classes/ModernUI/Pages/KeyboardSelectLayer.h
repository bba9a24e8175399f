#pragma once

#include "Core/Names.h"
#include "ModernUI/Pages/PictureChoicePage.h"

namespace tilvaro {

/// Chooses between one panel of keys and two.
class KeyboardSelectLayer : public PictureChoicePage {
public:
    static KeyboardSelectLayer* createLayer(engine::Size size) { return engine::make<KeyboardSelectLayer>(size); }
    explicit KeyboardSelectLayer(engine::Size size);

private:
    static Choice choice(KeyboardType type, const std::string& text, const std::string& picture);
};

} // namespace tilvaro
