#pragma once

#include "Core/Settings/ConfigData.h"
#include "Core/Singleton.h"

namespace tilvaro {

/// The game's sound effects and their switch. The first use loads the sounds through the search paths.
class SoundMgr : public Singleton<SoundMgr> {
public:
    ~SoundMgr() { stopAllMusicAndEffect(); }

    bool isSoundEnable() const { return _mute.getInt() == 0; }

    /// Takes effect and is stored at once; returns whether storing worked.
    bool enableSound(bool on);

    /// Stores the switch if that failed before.
    bool saveDataToDisk() { return _mute.saveData(); }

    static void stopAllMusicAndEffect();

    /// The click of a button.
    void playDefaultEffect() const;
    void playSelect() const;
    void playErase() const;
    void playError() const;
    void playUndo() const;
    void playCompleted() const;
    void playStart() const { playCompleted(); }

private:
    friend Singleton;
    SoundMgr();

    void play(const std::string& file) const;

    /// Stored as "sound_enable", although "1" means silence.
    ConfigData _mute;
};

} // namespace tilvaro
