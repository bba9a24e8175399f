#pragma once

#include "ModernUI/Pages/TitledPage.h"

namespace tilvaro {

/// What the game is, and those of its maker's contacts that the build gives. A tap copies a contact.
class AboutLayerModern : public TitledPage {
public:
    static AboutLayerModern* createLayer(engine::Size size) { return engine::make<AboutLayerModern>(size); }
    explicit AboutLayerModern(engine::Size size);

private:
    void addContact(const std::string& prefix, const std::string& contact);

    int _contactCount = 0;
};

} // namespace tilvaro
