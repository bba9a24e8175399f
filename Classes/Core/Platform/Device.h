#pragma once

#include "Core/Names.h"

#include <filesystem>
#include <string>

namespace tilvaro {

/// Everything the game asks of the machine it runs on. The host implements it; tests use a fake.
///
/// All calls are made on the main thread. Those that can fail return whether they worked.
class Device {
public:
    virtual ~Device() = default;

    /// Makes `device` the one the game talks to until another is installed. The caller keeps it alive; null removes it.
    static void install(Device* device);

    /// The installed device. Without one (in command-line tools) it speaks English and every service fails.
    static Device& current();

    virtual Language getLanguage() const = 0;

    virtual bool copyToClipboard(const std::string& text) = 0;
    virtual bool openURL(const std::string& url) = 0;

    /// Offers a text and a link, which may be empty, to other programs.
    virtual bool shareApp(const std::string& text, const std::string& link) = 0;

    /// Offers a picture to other programs. The file is overwritten by the next share, so keep a copy if it must last.
    virtual bool sharePhoto(const std::string& title, const std::filesystem::path& picture) = 0;

    /// Copies a picture to where the player keeps pictures.
    virtual bool savePictureToAlbum(const std::filesystem::path& picture) = 0;

    virtual void vibrate(float /*seconds*/) {}
    virtual void checkAndRequestPermissions() {}

    // The ad network. A device without one leaves these alone; one with a network reports back through AdEvents.h.

    virtual void setTestDevice(const std::string& /*id*/) {}
    virtual void setBannerId(const std::string& /*id*/) {}
    virtual void setInterstitialId(const std::string& /*id*/) {}
    virtual void initAdmob() {}
    virtual void cacheInterstitialAd(const std::string& /*id*/) {}
    virtual void loadBannerAd() {}
    virtual void showBanner(bool /*show*/) {}
    virtual void showInterstitial() {}
};

} // namespace tilvaro
