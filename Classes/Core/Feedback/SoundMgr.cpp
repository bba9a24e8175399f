/*
 * Plays short effects by file name while the stored switch allows it. The named methods all go
 * through play, which checks the switch each time, so callers need no check of their own. The
 * stored value is a mute flag, the reverse of what callers pass.
 */
#include "Core/Feedback/SoundMgr.h"

#include "Core/ConfigStringMgr.h"
#include "Engine/Audio/Audio.h"

namespace tilvaro {
namespace {

constexpr const char* Click = "defaultSound.mp3";
constexpr const char* Select = "select.mp3";
constexpr const char* Erase = "erase.mp3";
constexpr const char* Error = "error.mp3";
constexpr const char* Undo = "undo.mp3";
constexpr const char* Completed = "completed.mp3";

} // namespace

SoundMgr::SoundMgr() : _mute(ConfigStringMgr::getKeyNameOfSoundEnable(), ConfigData::SwitchRange) {
    for (const char* file : {Select, Erase, Completed, Error, Click}) {
        engine::audio::preload(file);
    }
}

bool SoundMgr::enableSound(bool on) {
    // Playing sounds are cut off here because play only holds back new ones; this happens even if
    // storing then fails.
    if (!on) {
        stopAllMusicAndEffect();
    }
    _mute.setBool(!on);
    return saveDataToDisk();
}

void SoundMgr::stopAllMusicAndEffect() {
    engine::audio::stopAll();
}

void SoundMgr::playDefaultEffect() const {
    play(Click);
}

void SoundMgr::playSelect() const {
    play(Select);
}

void SoundMgr::playErase() const {
    play(Erase);
}

void SoundMgr::playError() const {
    play(Error);
}

void SoundMgr::playUndo() const {
    play(Undo);
}

void SoundMgr::playCompleted() const {
    play(Completed);
}

void SoundMgr::play(const std::string& file) const {
    if (isSoundEnable()) {
        engine::audio::play(file);
    }
}

} // namespace tilvaro
