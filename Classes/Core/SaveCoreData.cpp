#include "Core/SaveCoreData.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Settings/SettingMgr.h"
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

} // namespace

bool saveCoreData(const std::function<void()>& saveGames) {
    const bool settingsSaved = saveEach<SettingMgr, SoundMgr, VibrateMgr, PlatformSupport>();
    if (saveGames) {
        saveGames();
    }
    return saveEach<ScoreMgr, SudokuRunningDataMgr, SudokuRecordDB>() && settingsSaved;
}

} // namespace tilvaro
