#pragma once

#include "Engine/Scene/Node.h"

namespace tilvaro {

/// Decides whether an ad may be shown when the game asks for one, and keeps ads loaded. The device does the showing.
///
/// It is a node for the sake of its timer: each root layer adds it as a child. It outlives the scenes.
class AdSupport : public engine::Node {
public:
    using AdCallback = std::function<void(const std::string& id)>;
    using RewardCallback = std::function<void(const std::string& id, bool earned)>;

    static AdSupport* getInstance();

    /// Takes the node out of its scene; its state stays.
    static void destroyInstance();

    AdSupport();

    /// Any of them may be empty. `extra` is kept for a kind of ad that this platform does not have.
    void setCallbackInterface(RewardCallback rewarded, AdCallback closed, AdCallback clicked, AdCallback extra);
    void resetCallbackInterface() { setCallbackInterface({}, {}, {}, {}); }

    /// Turning ads on again starts them afresh.
    void enableAD(bool on);

    /// The game's wish, which is also carried out when a banner arrives later.
    void showAdBanner(bool show);
    void showAdmobBanner(bool show) const;

    /// Whether a banner may be shown at all. Allowing it again shows nothing until the next wish or banner.
    void enableBanner(bool enable);

    /// Shows a full-screen ad if one is ready and the last was long enough ago; returns whether it did.
    bool showFullScreenAd();
    void showAdmobInterstitial();
    void cacheInterstitialAd(const std::string& id);

    /// Idles for two seconds; on this platform the ads are already loading.
    void startLoadAd();

    // This platform has no rewarded ads and asks for no tracking consent.
    void initRewardAd() {}
    void showAdmobRewardAd() {}
    void cacheRewardAd() {}
    void onRequestIDFACompleted() {}

    // The ad network's reports; see AdEvents.h.
    void onAdLoadSuccess(const std::string& id);
    void onAdLoadFailed(const std::string& id);
    void onAdClicked(const std::string& id);
    void onAdClosed(const std::string& id);
    void onAdShowed(const std::string& /*id*/) {}
    void onRewardAdCompleted(const std::string& id);

private:
    void initAD();
    void run_timer();

    std::string _bannerId;
    std::string _interstitialId;

    RewardCallback _rewardCallback;
    AdCallback _closedCallback;
    AdCallback _clickedCallback;
    AdCallback _extraCallback;

    double _lastFullScreenTime = 0;
    double _interstitialLoadTime = 0;
    double _bannerLoadTime = 0;
    int _clickCount = 0;

    bool _bADEnabled;
    bool _bBannerEnabled = true;
    bool _bShowBanner = false;
    bool _bInterstitialReady = false;
};

} // namespace tilvaro
