#include "Core/SaveCoreData.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/ChallengeDataMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Storage/DataBaseSupport.h"
#include "Core/Storage/ScoreMgr.h"
#include "Core/Storage/SudokuRecordDB.h"
#include "Core/Storage/SudokuRunningDataMgr.h"

namespace tilvaro {
namespace {

/// Saves each store, also after one has failed. A store that was never used has nothing to save.
template <class... Stores>
bool saveEach() {
    bool allSaved = true;
    ((allSaved &= Stores::existingInstance() == nullptr || Stores::existingInstance()->saveDataToDisk()), ...);
    return allSaved;
}

std::function<void()>& gameSaver() {
    static std::function<void()> saver;
    return saver;
}

} // namespace

bool saveCoreData(const std::function<void()>& saveGames) {
    DataBaseSupport& database = *DataBaseSupport::getInstance();
    // Without a transaction the save would be many, and a kill between two of them would leave half of it.
    if (!database.beginTranction(false)) {
        return false;
    }
    const bool settingsSaved = saveEach<ChallengeDataMgr, SettingMgr, SoundMgr, VibrateMgr, PlatformSupport>();
    if (saveGames) {
        saveGames();
    }
    const bool gamesSaved = saveEach<ScoreMgr, SudokuRunningDataMgr, SudokuRecordDB>();
    return database.endTranction() && settingsSaved && gamesSaved;
}

void setGameSaver(std::function<void()> saveGames) {
    gameSaver() = std::move(saveGames);
}

bool saveAllData() {
    return saveCoreData(gameSaver());
}

} // namespace tilvaro
