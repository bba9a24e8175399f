#pragma once

#include <functional>

namespace tilvaro {

/// Writes what the core services hold in memory: the challenge's limit, the settings and flags, then the scores, the
/// saved games of every variant and the solved games that are kept. `saveGames` runs in between, for the layers above
/// to store their levels and the game in progress.
///
/// All of it is one transaction, so that the file holds the state before the save or after it, never a part. Returns
/// whether everything was stored. What failed, or was rolled back, is tried again by the next call.
bool saveCoreData(const std::function<void()>& saveGames = {});

/// Sets what the layers above add to every `saveAllData`. The program sets it once, at launch.
void setGameSaver(std::function<void()> saveGames);

/// `saveCoreData` with what `setGameSaver` gave: all that the program keeps.
bool saveAllData();

} // namespace tilvaro
