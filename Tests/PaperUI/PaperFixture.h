/*
 * Puts the screen in the paper look before a test body runs, and gathers two running lists for it:
 * the sounds played and the names of the callbacks fired.
 */
#pragma once

#include "Core/Looks/ThemeMgr.h"
#include "Engine/Audio/Audio.h"
#include "Tests/Support/Core/Installation.h"
#include "Tests/Support/Engine/Harness.h"

#include <gtest/gtest.h>

namespace tilvaro::test {

/// An empty screen in the paper look, with its texts and pictures, that notes the sounds played.
class PaperFixture : public testing::Test, public engine::test::Harness {
protected:
    PaperFixture() {
        Installation::loadTexts();
        ThemeMgr::setupLookResources(AppTheme::Modern);
        ThemeMgr::getInstance()->setLook(Look::Paper);
        engine::audio::setMonitor([this](const std::string& name) { _sounds.push_back(name); });
    }
    // The monitor captures this, so it has to go before the list it writes to is destroyed.
    ~PaperFixture() override { engine::audio::setMonitor({}); }

    // Empties the list as it returns it, so a second call gives only what was played since.
    std::vector<std::string> takeSounds() { return std::exchange(_sounds, {}); }

    engine::NodeCallback report(std::string name) {
        return [this, name = std::move(name)](engine::Node*) { _reports.push_back(name); };
    }
    std::vector<std::string> takeReports() { return std::exchange(_reports, {}); }

private:
    Installation _installation;
    std::vector<std::string> _sounds;
    std::vector<std::string> _reports;
};

} // namespace tilvaro::test
