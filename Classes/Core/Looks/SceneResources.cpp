// The steps of loading a scene that need nothing from the layers above.

#include "Core/ConfigStringMgr.h"
#include "Core/Feedback/SoundMgr.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/AdSupport.h"
#include "Core/Platform/PerformanceMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Storage/ScoreMgr.h"
#include "Core/Texts/CSBFileDataMgr.h"
#include "Core/Texts/HintString.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Files/Files.h"
#include "Engine/Scene/Stage.h"

using namespace engine;

namespace tilvaro {
namespace {

constexpr Size ClassicDesign{640, 1136};
constexpr Size ModernDesign{750, 1331};

void addSearchPaths(std::initializer_list<std::string> paths) {
    std::ranges::for_each(paths, files::addSearchPath);
}

} // namespace

// The save decides only over ScoreMgr; the other five services are destroyed whatever it returns.
void ThemeMgr::releaseSceneServices() {
    AdSupport::destroyInstance();
    PerformanceMgr::destroyInstance();
    // Scores that cannot be written now are kept for the next save.
    if (ScoreMgr::getInstance()->saveDataToDisk()) {
        ScoreMgr::destroyInstance();
    }
    CSBFileDataMgr::destroyInstance();
    StringMgr::destroyInstance();
    HintString::destroyInstance();
}

// Must run before setupLookResources: setSearchPaths replaces the whole list, so folders added
// earlier would be lost.
void ThemeMgr::setupCommonResources() {
    files::setSearchPaths({"ad", "res", "res/fonts", "sound"});
    setupLangConfig();
    // The result is not used; the call is there to create the manager, after "sound" has joined
    // the search paths.
    SoundMgr::getInstance();
}

void ThemeMgr::setupLangConfig() {
    const Language language = PlatformSupport::getAppLanguage();
    // Any language other than Chinese gets the English advertisement folder, while its own res
    // folder comes from ConfigStringMgr.
    addSearchPaths({"res/" + ConfigStringMgr::getLanguageFolder(language), "res/ads/icon",
                    language == Language::Chinese ? "res/ads/zh-cn/android" : "res/ads/en/android"});
}

// The paper board belongs to AppTheme::Modern, so it gets the modern size and folders too.
void ThemeMgr::setupLookResources(AppTheme theme) {
    if (theme == AppTheme::Classic) {
        stage().setDesignResolution(ClassicDesign, Fit::FixedWidth);
        addSearchPaths({"res/classic", "res/classic/pic", "res/classic/common"});
    } else {
        // Only the modern design asks the display: at the standard ratio or above it is fitted by
        // its width of 750, below it by its height of 1331.
        const bool tall = PlatformSupport::getDisplayRatio() >= PlatformSupport::StandardDisplayRatio;
        stage().setDesignResolution(ModernDesign, tall ? Fit::FixedWidth : Fit::FixedHeight);
        addSearchPaths({"res/modern", "res/modern/pic"});
    }
}

} // namespace tilvaro
