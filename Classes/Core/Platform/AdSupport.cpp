/*
 * Decides when ads may be shown and keeps the device supplied with fresh ones. The device's
 * reports arrive by ad unit id: a load stamps a time, an interstitial's load also marks it ready,
 * and clicks on it lengthen the wait before the next one. The timer compares the stamps with fixed
 * lifetimes and asks for replacements. One switch gates both showing and refreshing, and `initAD`
 * sets the state up again when it is turned on.
 */
#include "Core/Platform/AdSupport.h"

#include "Core/Platform/Device.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/BuildSettings.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Random.h"

#include <limits>

using namespace engine;

namespace tilvaro {
namespace {

// All in seconds.
constexpr float TimerInterval = 20;
constexpr double InterstitialLifetime = 2400;
constexpr double BannerLifetime = 420;
constexpr int ShortestGap = 60;
constexpr int LongestGap = 80;
constexpr int GapAfterManyClicks = 400;

constexpr int ManyClicks = 3;

/// Keeps the node alive from scene to scene.
struct AdOwner : Singleton<AdOwner> {
    Retained<AdSupport> node = make<AdSupport>();
};

} // namespace

AdSupport* AdSupport::getInstance() {
    return AdOwner::getInstance()->node;
}

void AdSupport::destroyInstance() {
    if (const AdOwner* owner = AdOwner::existingInstance()) {
        owner->node->removeFromParent();
    }
}

AdSupport::AdSupport() : _bADEnabled(BuildSettings::current().adsEnabled) {
    initAD();
}

void AdSupport::initAD() {
    if (PlatformSupport::isSimulator() || !_bADEnabled) {
        return;
    }
    const BuildSettings& build = BuildSettings::current();
    _bannerId = build.bannerId;
    _interstitialId = build.interstitialId;
    _clickCount = 0;
    _bBannerEnabled = true;
    _bShowBanner = false;
    // Counting from now makes the first full-screen ad wait out a gap too, even if it has loaded
    // by then.
    _lastFullScreenTime = _interstitialLoadTime = _bannerLoadTime = now();
    // Callbacks set before this point are dropped, so whoever turns ads on again must set them
    // afterwards.
    resetCallbackInterface();
    schedule("refresh", TimerInterval, [this](float) { run_timer(); });

    Device& device = Device::current();
    device.setTestDevice(build.testDeviceId);
    device.setBannerId(_bannerId);
    device.setInterstitialId(_interstitialId);
    device.initAdmob();
    cacheInterstitialAd(_interstitialId);
    setZOrder(std::numeric_limits<int>::max());
}

void AdSupport::setCallbackInterface(RewardCallback rewarded, AdCallback closed, AdCallback clicked, AdCallback extra) {
    _rewardCallback = std::move(rewarded);
    _closedCallback = std::move(closed);
    _clickedCallback = std::move(clicked);
    _extraCallback = std::move(extra);
}

void AdSupport::enableAD(bool on) {
    if (on == _bADEnabled) {
        return;
    }
    // Must come before the switch changes: once ads are off, `showAdBanner` does nothing and the
    // banner would stay on the screen.
    showAdBanner(false);
    _bADEnabled = on;
    initAD();
}

void AdSupport::showAdBanner(bool show) {
    if (_bADEnabled) {
        _bShowBanner = show;
        showAdmobBanner(show);
    }
}

void AdSupport::showAdmobBanner(bool show) const {
    if (_bADEnabled && !PlatformSupport::isSimulator() && _bBannerEnabled) {
        Device::current().showBanner(show);
    }
}

void AdSupport::enableBanner(bool enable) {
    // Goes first because the hiding call is let through only while banners are still allowed.
    showAdBanner(enable);
    _bBannerEnabled = enable;
}

bool AdSupport::showFullScreenAd() {
    const bool clickedOften = _clickCount >= ManyClicks;
    // Drawn anew at every call: 65 seconds after the last ad, a draw of 65 or less lets the call
    // go on and 66 or more refuses it.
    const int gap = clickedOften ? GapAfterManyClicks : randomInt(ShortestGap, LongestGap);
    if (!_bADEnabled || now() - _lastFullScreenTime < gap) {
        return false;
    }
    if (clickedOften) {
        _clickCount = 0;
    }
    if (!_bInterstitialReady) {
        return false;
    }
    _lastFullScreenTime = now();
    showAdmobInterstitial();
    return true;
}

void AdSupport::showAdmobInterstitial() {
    if (_bADEnabled && std::exchange(_bInterstitialReady, false)) {
        Device::current().showInterstitial();
    }
}

void AdSupport::cacheInterstitialAd(const std::string& id) {
    _bInterstitialReady = false;
    Device::current().cacheInterstitialAd(id);
}

void AdSupport::startLoadAd() {
    if (!PlatformSupport::isSimulator()) {
        runAction(act::delay(2));
    }
}

void AdSupport::run_timer() {
    // The timer keeps running after ads are turned off, so it has to look at the switch itself.
    if (!_bADEnabled) {
        return;
    }
    if (now() - _interstitialLoadTime > InterstitialLifetime) {
        // Goes to the device directly, as this class's own `cacheInterstitialAd` would clear the
        // ready mark and the ad in hand could not be shown meanwhile.
        Device::current().cacheInterstitialAd(_interstitialId);
        _interstitialLoadTime = now();
    }
    // Asked for at every tick until the network answers.
    if (now() - _bannerLoadTime > BannerLifetime) {
        Device::current().loadBannerAd();
    }
}

void AdSupport::onAdLoadSuccess(const std::string& id) {
    if (id == _bannerId) {
        _bannerLoadTime = now();
        if (_bShowBanner) {
            showAdmobBanner(true);
        }
    } else if (id == _interstitialId) {
        _bInterstitialReady = true;
        _interstitialLoadTime = now();
    }
}

void AdSupport::onAdLoadFailed(const std::string& id) {
    if (id == _bannerId) {
        // A failure counts as an answer too, and puts off the next request by another lifetime.
        _bannerLoadTime = now();
    }
}

void AdSupport::onAdClicked(const std::string& id) {
    if (id == _interstitialId) {
        ++_clickCount;
    }
    if (_clickedCallback) {
        _clickedCallback(id);
    }
}

void AdSupport::onAdClosed(const std::string& id) {
    if (_closedCallback) {
        _closedCallback(id);
    }
}

void AdSupport::onRewardAdCompleted(const std::string& id) {
    if (_rewardCallback) {
        _rewardCallback(id, true);
    }
}

} // namespace tilvaro
