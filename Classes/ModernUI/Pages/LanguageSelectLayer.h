#pragma once

#include "ModernUI/Pages/TitledPage.h"

namespace tilvaro {

/// Chooses the language. A change loads the scene anew, which then returns to this page.
class LanguageSelectLayer : public TitledPage {
public:
    static LanguageSelectLayer* createLayer(engine::Size size) { return engine::make<LanguageSelectLayer>(size); }
    explicit LanguageSelectLayer(engine::Size size);
};

} // namespace tilvaro
