#include "App/AppDelegate.h"

#include "Core/Feedback/VibrateMgr.h"
#include "Core/Grid/CombinationSupport.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/SaveCoreData.h"
#include "Core/Settings/ChallengeDataMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Storage/ScoreMgr.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Engine/Scene/Stage.h"
#include "Generator/Packs/SudokuCollectionDataMgr.h"
#include "Generator/SudokuMgr.h"
#include "ModernUI/Pages/Root/MainLayerModern.h"
#include "ModernUI/Pages/Root/RootBackground.h"
#include "Toolkit/LayerMgr.h"

#include <ctime>

namespace tilvaro {

using namespace engine;

namespace {

/// The root layer of the running scene, in whatever look.
IRootLayer* root() {
    const LayerMgr* layers = LayerMgr::existingInstance();
    return layers ? layers->getRoot() : nullptr;
}

void saveGames() {
    if (SudokuMgr* puzzles = SudokuMgr::existingInstance(); puzzles && puzzles->isSudokuMgrReady()) {
        puzzles->saveDataToDisk();
        SudokuCollectionDataMgr::getInstance()->saveDataToDisk();
    }
    if (const IRootLayer* running = root())
        running->saveGame();
}

std::string_view reminderText(Language language) {
    switch (language) {
    case Language::Chinese: return "快来挑战更多的数独谜题~";
    case Language::French: return "Jouez à des jeux de sudoku.";
    case Language::German: return "Spielen Sie Sudoku-Spiele.";
    case Language::Japanese: return "数独ゲームをプレイ。";
    case Language::Portuguese: return "Jogue jogos de sudoku.";
    default: return "Play sudoku games.";
    }
}

std::int64_t localTimeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
}

} // namespace

bool AppDelegate::onLaunch() {
    CombinationSupport::getInstance();
    stage().setClearColor(RootBackground::Ground);
    // The first use opens the database and counts this launch in memory.
    const bool firstLaunch = PlatformSupport::getInstance()->isFirstLaunch();
    stage().setFrameInterval(1.0 / 60);

    SudokuRecordDB::getInstance();
    setGameSaver(saveGames);
    if (firstLaunch)
        SettingMgr::getInstance()->applyFirstLaunchSettings();
    // What every look keeps is read now, whichever look uses it, so that a value of junk is named at once and stored
    // as it reads by the save below. The sound's switch is read with its sounds, once the scene gives their folder.
    VibrateMgr::getInstance();
    ChallengeDataMgr::getInstance();
    ScoreMgr::getInstance()->initChallengeScore();
    // The count and what a first launch sets go into the file together, so that no kill can make the next launch a
    // second one without them.
    saveCoreData();

    ThemeMgr::getInstance()->loadScene();
    showNotification();
    return true;
}

void AppDelegate::onBackground() {
    saveRunTime();
    showNotification();
}

void AppDelegate::onTerminate() {
    destroyAllSingletons();
    Object::releaseFrame();
}

bool AppDelegate::hasFailed() {
    const IRootLayer* running = root();
    return running && running->hasFailed();
}

void AppDelegate::saveRunTime() {
    saveCoreData(saveGames);
}

void MainLayerModern::saveRunTime() {
    AppDelegate::saveRunTime();
}

void AppDelegate::showNotification() {
    constexpr std::string_view Key = "tilvaro";
    PlatformSupport::enableNotification(false, Key, "", 0);
    PlatformSupport::enableNotification(true, Key, reminderText(PlatformSupport::getAppLanguage()),
                                        reminderDelay(localTimeOfDay()));
}

std::int64_t AppDelegate::reminderDelay(std::int64_t timeOfDay) {
    constexpr std::int64_t JustAfterNoonInFourDays = 389'800;
    return JustAfterNoonInFourDays - timeOfDay;
}

} // namespace tilvaro
