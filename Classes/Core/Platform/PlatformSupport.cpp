/*
 * Passes the game's requests on to the device, the hooks and the build's links, and keeps three
 * stored values of its own. The static calls hold no state; the instance exists for those values.
 * Its constructor counts the launch in memory, and `saveDataToDisk` later writes the values and
 * removes the saved game once the running flag says that it is over. `saveCoreData` calls that
 * inside a transaction, so flag and game change together.
 */
#include "Core/Platform/PlatformSupport.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Platform/Device.h"
#include "Core/Platform/PlatformHooks.h"
#include "Core/Settings/BuildSettings.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Scene/Stage.h"

#include <cctype>

namespace tilvaro {
namespace {

constexpr float BuzzSeconds = 0.015F;

std::filesystem::path picturePath() {
    return engine::files::writableDirectory() / "sudoku.jpg";
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Works on bytes, so a letter of several bytes becomes several escapes. An ampersand is byte 38:
// 38 / 16 is 2 and 38 % 16 is 6, which gives "%26".
std::string percentEncoded(std::string_view text) {
    constexpr std::string_view HexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        // A plain `char` may be negative, which `isalnum` must not be given and which would spoil
        // the digit indexes below.
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) != 0 || contains("-._~", {&letter, 1})) {
            encoded += letter;
        } else {
            encoded += {'%', HexDigits[byte / 16], HexDigits[byte % 16]};
        }
    }
    return encoded;
}

bool openStoreLink(const std::string& link, std::string_view subject) {
    return !link.empty() && PlatformSupport::openURL(link + percentEncoded(subject));
}

} // namespace

void PlatformSupport::initPlatformInfo() {
    DataBaseSupport& database = *DataBaseSupport::getInstance();
    if (database.hasMissedData()) {
        return; // An unread count is no first launch.
    }
    // The launch stores the count together with what a first launch sets.
    if (getRunningTimes() < LastCountedLaunch) {
        _runningTimes.setInt(getRunningTimes() + 1);
    }
    const std::string& flag = _gameRunningData.getCurData();
    // A missing record is normal on a new installation, so only a stored value that makes no sense
    // is logged.
    if (flag != "0" && flag != "1" && database.isConfigRecordExisted(_gameRunningData.getKeyName())) {
        engine::logError("The setting ", _gameRunningData.getKeyName(), " says neither 1 nor 0: the game in ",
                         ConfigStringMgr::getKeyNameOfRunningGameData(), " is kept, and not continued");
    }
}

bool PlatformSupport::isPrivacyAgreed() const {
    // The test for an empty value comes first, so that a question not yet answered is not taken
    // for a yes.
    return !_agreePrivacy.getCurData().empty() && _agreePrivacy.getBool(true);
}

void PlatformSupport::agreePrivacy() {
    _agreePrivacy.setBool(true);
    _agreePrivacy.saveData();
}

bool PlatformSupport::saveDataToDisk() {
    bool allSaved = true;
    for (ConfigData* flag : {&_gameRunningData, &_runningTimes, &_agreePrivacy}) {
        // `&=` still calls `saveData` after an earlier failure, where `&&` would skip the
        // remaining flags.
        allSaved &= flag->saveData();
    }
    // A game that has been left or solved must not come back at the next launch, whatever the flag says then. That is
    // written with the flag, and only after a launch that could read it. A flag that says nothing keeps the game.
    DataBaseSupport& database = *DataBaseSupport::getInstance();
    if (allSaved && _gameRunningData.getCurData() == "0" && !database.hasMissedData()) {
        const std::string key = ConfigStringMgr::getKeyNameOfRunningGameData();
        const DataBaseSupport::Row runningGame{"Data_table", "key", key};
        // No row to delete counts as success; a failed deletion makes the whole save report
        // failure.
        allSaved &= !database.isKeyValueExisted(runningGame) || database.deleteTableData(runningGame);
    }
    return allSaved;
}

bool PlatformSupport::sharePhoto(const engine::Image& picture) {
    return picture.save(picturePath()) && Device::current().sharePhoto("Share", picturePath());
}

bool PlatformSupport::saveImageToAlbum(const engine::Image& picture) {
    return picture.save(picturePath()) && savePhotoFileToAlbum(picturePath());
}

bool PlatformSupport::savePhotoFileToAlbum(const std::filesystem::path& path) {
    return Device::current().savePictureToAlbum(path);
}

bool PlatformSupport::shareApp(const std::string& text) {
    return Device::current().shareApp(text, BuildSettings::current().shareLink);
}

bool PlatformSupport::copyToClipboard(const std::string& text) {
    return Device::current().copyToClipboard(text);
}

bool PlatformSupport::openURL(const std::string& url) {
    return !url.empty() && Device::current().openURL(url);
}

bool PlatformSupport::rateApp() {
    return openStoreLink(BuildSettings::current().storePageLink, getAppId());
}

bool PlatformSupport::moreGame() {
    const BuildSettings& build = BuildSettings::current();
    // Without a second publisher the first is taken without a draw; otherwise odd draws, 50 of the
    // 100, pick the first and even ones the second.
    const bool first = build.secondPublisher.empty() || engine::randomInt(1, 100) % 2 == 1;
    return openStoreLink(build.publisherSearchLink, first ? build.firstPublisher : build.secondPublisher);
}

std::string PlatformSupport::getAppId() {
    return BuildSettings::current().packageId;
}

void PlatformSupport::vibratePhone(int /*duration*/) {
    Device::current().vibrate(BuzzSeconds);
}

void PlatformSupport::checkAndRequestPermissions() {
    Device::current().checkAndRequestPermissions();
}

void PlatformSupport::setAppIconSet(std::string_view name) {
    hooks::setAppIcon(name);
}

bool PlatformSupport::enableNotification(bool enable, std::string_view key, std::string_view text, std::int64_t delay) {
    return enable ? hooks::registerLocalNotification(key, delay, text) : hooks::cancelLocalNotificationWithKey(key);
}

int PlatformSupport::getDisplayRatio() {
    const engine::Size size = engine::stage().getVisibleSize();
    // The two names refer to the members of `size`, which therefore has to be a named local.
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    // The fraction is cut off, not rounded: 1920 by 1080 gives 177, the standard ratio.
    return static_cast<int>(100 * longer / shorter);
}

Language PlatformSupport::getAppLanguage() {
    return SettingMgr::getInstance()->getUserLanguage();
}

bool PlatformSupport::isChinaMainland() {
    // The hook answers "ZH_CN" on this platform, so this holds whatever language the player has
    // chosen; `getAppLanguage` tells that.
    return contains(hooks::getLocaleIdentifier(), "_CN");
}

bool PlatformSupport::isIpad() {
    return contains(hooks::getPhoneType(), "iPad");
}

bool PlatformSupport::isIphoneX() {
    // Matches any type with this text in it, so "iPhone XR" and "iPhone XS" would count too.
    return contains(hooks::getPhoneType(), "iPhone X");
}

} // namespace tilvaro
