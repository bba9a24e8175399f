#pragma once

#include <functional>

namespace tilvaro {

/// Writes what the core services hold in memory: the settings and flags, then the scores, the saved games of every
/// variant and the solved games that could not be recorded at once. `saveGames` runs in between, for the layers above
/// to store their levels and the game in progress.
///
/// Returns whether the core services stored everything. What failed is tried again by the next call.
bool saveCoreData(const std::function<void()>& saveGames = {});

} // namespace tilvaro
