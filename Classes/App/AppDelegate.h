#pragma once

#include "Engine/Platform/Application.h"

#include <cstdint>

namespace tilvaro {

/// The program's life: what starts before the first scene, and what is stored whenever the player turns away.
/// The host installs a `Device` and sets the writable directory before launching it.
class AppDelegate : public engine::Application {
public:
    bool onLaunch() override;
    void onFocusLost() override { saveRunTime(); }
    void onBackground() override;
    void onForeground() override { showNotification(); }
    void onTerminate() override;

    /// Whether the program is ending because it could not start. Ask before the scene goes.
    static bool hasFailed();

    /// Writes every store that keeps its data in memory, and the game in progress.
    static void saveRunTime();
    /// Replaces the reminder to play by one that is four days off.
    static void showNotification();
    /// The seconds until that reminder, at so many seconds past local midnight.
    static std::int64_t reminderDelay(std::int64_t timeOfDay);
};

} // namespace tilvaro
