#pragma once

#include <string>

namespace tilvaro {

/// One of the player's on/off settings, as the settings page and the in-game pop-up of every look show it.
class SettingSwitch {
public:
    enum class Id {
        Sound,
        Vibration,
        GestureToBack,
        HighlightArea,
        HighlightSameNumbers,
        HighlightNotes,
        AutoRemoveCandidates,
        ShowNumberCount,
    };

    explicit SettingSwitch(Id id) : _id(id) {}

    std::string getIcon() const;
    const std::string& getText() const;
    /// A remark for below the text; empty for most settings.
    std::string getNote() const;

    bool isOn() const;
    void flip() const;

private:
    Id _id;
};

} // namespace tilvaro
