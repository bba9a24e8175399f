#pragma once

#include "Core/Settings/ConfigData.h"
#include "Core/Singleton.h"

namespace tilvaro {

/// The short buzz that answers a touch, and its switch.
class VibrateMgr : public Singleton<VibrateMgr> {
public:
    bool isVibrateEnable() const { return _enabled.getBool(true); }

    /// Takes effect and is stored at once; returns the previous state.
    bool enableVibrate(bool on);

    /// Stores the switch if that failed before.
    bool saveDataToDisk() { return _enabled.saveData(); }

    /// Every buzz is equally long, whatever the duration.
    void vibratePhone(int duration = 0) const;

private:
    friend Singleton;
    VibrateMgr();

    ConfigData _enabled;
};

} // namespace tilvaro
