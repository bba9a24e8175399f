#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Image;
}

/// Services that only other platforms have, with the answers that hold on this one. A port gives them bodies.
/// What this platform does offer goes through `Device`.
namespace tilvaro::hooks {

inline std::string getLocaleIdentifier() {
    return "ZH_CN";
}
inline std::string getCountryCode() {
    return "us";
}
inline std::string getPhoneType() {
    return {};
}
inline bool isNetworkReachable() {
    return true;
}
inline bool isRateappUIShow() {
    return false;
}
inline bool isTaiWanChinese() {
    return false;
}
inline bool isIpad() {
    return false;
}

inline bool registerLocalNotification(std::string_view /*key*/, std::int64_t /*delay*/, std::string_view /*text*/) {
    return true;
}
inline bool cancelLocalNotificationWithKey(std::string_view /*key*/) {
    return true;
}
inline bool savePhotoFileToAlbum(std::string_view /*path*/) {
    return true;
}
inline bool saveImageToAlbum(const engine::Image& /*picture*/) {
    return true;
}

inline void showRateappUI(std::string_view /*appId*/) {}
inline void shareApp(std::string_view /*text*/, std::string_view /*picture*/, std::string_view /*link*/) {}
inline void sharePicture(std::string_view /*path*/) {}
inline void sharePicture(const engine::Image& /*picture*/) {}
inline void vibratePhone(int /*duration*/) {}
inline void copyToClipboard(std::string_view /*text*/) {}
inline void setAppIcon(std::string_view /*name*/) {}

inline void excuteSoftFeedback() {}
inline void excuteRigidFeedback() {}
inline void excuteLightFeedback() {}
inline void excuteMediumFeedback() {}
inline void excuteHeavyFeedback() {}

inline void initAdmob() {}
inline void setTestDevice(std::string_view /*id*/) {}
inline void setBannerId(std::string_view /*id*/) {}
inline void setInterstitialId(std::string_view /*id*/) {}
inline void showAdmobBanner(bool /*show*/) {}
inline void showAdmobInterstitial() {}
inline void loadBannerAd() {}
inline void loadInterstitialAd() {}
inline void requestIDFA() {}

inline void onAdLoadSuccessOC(std::string_view /*id*/) {}
inline void onAdLoadFailedOC(std::string_view /*id*/) {}
inline void onAdClickedOC(std::string_view /*id*/) {}
inline void onAdClosedOC(std::string_view /*id*/) {}
inline void onAdShowedOC(std::string_view /*id*/) {}
inline void onRequestIDFACompletedOC() {}

} // namespace tilvaro::hooks
