#pragma once

#include "Core/Platform/Device.h"

#include <utility>
#include <vector>

namespace tilvaro::test {

/// A device that only takes note of what it is asked. It is the installed one for as long as it lives.
class FakeDevice : public Device {
public:
    FakeDevice() { install(this); }
    FakeDevice(const FakeDevice&) = delete;
    FakeDevice& operator=(const FakeDevice&) = delete;
    ~FakeDevice() override { install(nullptr); }

    Language language = Language::English;

    /// What the services that can fail answer.
    bool working = true;

    /// One line for each call: its name and its arguments, as in "showBanner true".
    std::vector<std::string> calls;

    /// The last picture that was shared or saved.
    std::filesystem::path picture;

    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    Language getLanguage() const override { return language; }
    bool copyToClipboard(const std::string& text) override { return note("copyToClipboard " + text); }
    bool openURL(const std::string& url) override { return note("openURL " + url); }
    bool shareApp(const std::string& text, const std::string& link) override {
        return note("shareApp " + text + " " + link);
    }
    bool sharePhoto(const std::string& title, const std::filesystem::path& file) override {
        picture = file;
        return note("sharePhoto " + title);
    }
    bool savePictureToAlbum(const std::filesystem::path& file) override {
        picture = file;
        return note("savePictureToAlbum");
    }
    void vibrate(float /*seconds*/) override { note("vibrate"); }
    void checkAndRequestPermissions() override { note("checkAndRequestPermissions"); }

    void setTestDevice(const std::string& id) override { note("setTestDevice " + id); }
    void setBannerId(const std::string& id) override { note("setBannerId " + id); }
    void setInterstitialId(const std::string& id) override { note("setInterstitialId " + id); }
    void initAdmob() override { note("initAdmob"); }
    void cacheInterstitialAd(const std::string& id) override { note("cacheInterstitialAd " + id); }
    void loadBannerAd() override { note("loadBannerAd"); }
    void showBanner(bool show) override { note(show ? "showBanner true" : "showBanner false"); }
    void showInterstitial() override { note("showInterstitial"); }

private:
    bool note(std::string call) {
        calls.push_back(std::move(call));
        return working;
    }
};

} // namespace tilvaro::test
