#pragma once

#include <string>

namespace tilvaro {

/// What a publisher chooses when building the game; see cmake/BuildSettings.cmake. An empty link opens nothing.
struct BuildSettings {
    std::string version;
    std::string packageId;
    std::string storePageLink;       ///< followed by the package id
    std::string publisherSearchLink; ///< followed by a publisher's name
    std::string firstPublisher;
    std::string secondPublisher;
    std::string shareLink;
    std::string contactEmail; ///< this and the next two are for the about page
    std::string contactWeChat;
    std::string contactQQ;
    std::string adPrivacyLink;
    std::string bannerId;
    std::string interstitialId;
    std::string testDeviceId;
    bool adsEnabled = true;

    /// The values of this build. Tests may change them.
    static BuildSettings& current();
};

} // namespace tilvaro
