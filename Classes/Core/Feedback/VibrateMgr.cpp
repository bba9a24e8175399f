/*
 * Buzzes the phone only while its stored switch is on; enableVibrate reads the old state first,
 * writes only on a change and hands the old state back.
 */
#include "Core/Feedback/VibrateMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Platform/PlatformSupport.h"

namespace tilvaro {

VibrateMgr::VibrateMgr() : _enabled(ConfigStringMgr::getKeyNameOfVibrateEnable(), ConfigData::SwitchRange) {}

bool VibrateMgr::enableVibrate(bool on) {
    const bool previous = isVibrateEnable();
    if (on != previous) {
        _enabled.setBool(on);
        saveDataToDisk();
    }
    return previous;
}

void VibrateMgr::vibratePhone(int duration) const {
    if (isVibrateEnable()) {
        PlatformSupport::vibratePhone(duration);
    }
}

} // namespace tilvaro
