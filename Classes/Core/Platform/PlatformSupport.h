#pragma once

#include "Core/Names.h"
#include "Core/Settings/ConfigData.h"
#include "Core/Singleton.h"

#include <filesystem>

namespace engine {
class Image;
}

namespace tilvaro {

/// Where the game meets the device, ads apart. The first use of the instance counts a launch, which `saveDataToDisk`
/// stores.
///
/// Services that can fail return whether they worked.
class PlatformSupport : public Singleton<PlatformSupport> {
public:
    /// The display ratio of a 16:9 screen.
    static constexpr int StandardDisplayRatio = 177;

    /// Launches are counted up to this one.
    static constexpr std::int64_t LastCountedLaunch = 501;

    /// 1 at the very first launch; it rests at 501.
    std::int64_t getRunningTimes() const { return _runningTimes.getInt64(); }
    bool isFirstLaunch() const { return getRunningTimes() == 1; }

    bool isPrivacyAgreed() const;

    /// Takes effect and is stored at once.
    void agreePrivacy();

    /// Whether the next launch should continue a game.
    bool isGameRunning() const { return _gameRunningData.getBool(false); }
    void setGameRunning(bool running) { _gameRunningData.setBool(running); }

    /// Writes the flags and the count that changed; those that fail are tried again next time.
    bool saveDataToDisk();

    // Sharing. Pictures go by way of "sudoku.jpg" in the writable directory.

    static bool sharePhoto(const engine::Image& picture);
    static bool saveImageToAlbum(const engine::Image& picture);
    static bool savePhotoFileToAlbum(const std::filesystem::path& path);

    /// Shares a text with the build's share link.
    static bool shareApp(const std::string& text);

    static bool copyToClipboard(const std::string& text);

    /// The game never reads the clipboard, so this is empty.
    static std::string getTextFromClipboard() { return {}; }

    // Links. One that the build does not give opens nothing.

    static bool openURL(const std::string& url);

    /// Opens the game's page in its store.
    static bool rateApp();

    /// Opens the store's list of games by one of the two publishers.
    static bool moreGame();

    /// Asks for a rating inside the game, which this platform cannot do.
    static bool gradeApp() { return false; }

    static std::string getAppId();

    // The device.

    /// Every buzz is equally long, whatever the duration.
    static void vibratePhone(int duration = 0);
    static void checkAndRequestPermissions();
    static void setAppIconSet(std::string_view name);

    /// Schedules or cancels the reminder of that key, `delay` seconds from now.
    static bool enableNotification(bool enable, std::string_view key, std::string_view text, std::int64_t delay);

    /// The screen's longer side as a percentage of the shorter.
    static int getDisplayRatio();
    static bool isStandardDisplaySize() { return getDisplayRatio() == StandardDisplayRatio; }

    static Language getAppLanguage();
    static bool isChinese() { return getAppLanguage() == Language::Chinese; }
    static bool isChinaMainland();
    static bool isIpad();
    static bool isIphoneX();

    static constexpr bool isAndroid() { return true; }
    static constexpr bool isIOS() { return false; }
    static constexpr bool isSimulator() { return false; }
    static constexpr bool isDebug() { return false; }
    static constexpr bool isTaiWanChinese() { return false; }
    static constexpr bool isChineseAD() { return false; }
    static constexpr bool isNetworkReachable() { return true; }

private:
    friend Singleton;
    PlatformSupport() { initPlatformInfo(); }

    void initPlatformInfo();

    ConfigData _gameRunningData{"is_game_running"};
    // A count of junk has still been stored by some launch, so it reads as the count that a first one leaves.
    ConfigData _runningTimes{"app_running_times", {.least = 1, .most = LastCountedLaunch, .firstLaunch = 1}};
    ConfigData _agreePrivacy{"agree_privacy", ConfigData::SwitchRange};
};

} // namespace tilvaro
