/*
 * Reads and changes the on/off settings through one table instead of a case for each. A
 * `SettingSwitch` holds just an id, which picks its row; the row has an icon, a text getter, and
 * two functions that reach the manager where the setting lives. The state is asked of that manager
 * at each call, so switches with the same id agree.
 */
#include "XUI/Interface/SettingSwitch.h"

#include "Core/Feedback/SoundMgr.h"
#include "Core/Feedback/VibrateMgr.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"

namespace tilvaro {
namespace {

struct Entry {
    const char* icon;
    const std::string& (StringMgr::*text)() const;
    bool (*isOn)();
    void (*set)(bool on);
};

// The getter and setter are template arguments so that the lambdas capture nothing and can become
// the plain function pointers of `Entry`. Rows for different managers thus share one type.
template <class Manager, auto IsOn, auto Set>
constexpr Entry entry(const char* icon, decltype(Entry::text) text) {
    return {icon, text, [] { return (Manager::getInstance()->*IsOn)(); },
            [](bool on) { (Manager::getInstance()->*Set)(on); }};
}

/// In the order of `SettingSwitch::Id`.
constexpr std::array Entries{
    entry<SoundMgr, &SoundMgr::isSoundEnable, &SoundMgr::enableSound>("btn-sound.png", &StringMgr::getTextOfSound),
    entry<VibrateMgr, &VibrateMgr::isVibrateEnable, &VibrateMgr::enableVibrate>("btn-vibrate.png",
                                                                                &StringMgr::getTextOfVibrate),
    entry<SettingMgr, &SettingMgr::isGestureToBackEnable, &SettingMgr::setGestureToBackEnable>(
        "icon-back-2.png", &StringMgr::getTextOfGestureToBack),
    entry<SettingMgr, &SettingMgr::isHighlightArea, &SettingMgr::setHighlightArea>("highlight-area.png",
                                                                                   &StringMgr::getTextOfHighlightArea),
    entry<SettingMgr, &SettingMgr::isHighlightSameNumbers, &SettingMgr::setHighlightSameNumbers>(
        "highlight-samenumbers.png", &StringMgr::getTextOfHighlightSameNumbers),
    entry<SettingMgr, &SettingMgr::isHighlightNotes, &SettingMgr::setHighlightNotes>(
        "highlight-notes.png", &StringMgr::getTextOfHighlightNotes),
    entry<SettingMgr, &SettingMgr::isAutoRemoveCandidates, &SettingMgr::setAutoRemoveCandidates>(
        "auto-remove-candidates.png", &StringMgr::getTextOfAutoRemoveCandidates),
    entry<SettingMgr, &SettingMgr::isShowNumberCount, &SettingMgr::setShowNumberCount>(
        "show-number-count.png", &StringMgr::getTextOfShowNumberCount),
};

// The enumerator's value is the index: `HighlightArea` is 3 and gets the fourth row. `at` throws
// for an id beyond the table.
const Entry& entryOf(SettingSwitch::Id id) {
    return Entries.at(static_cast<size_t>(id));
}

} // namespace

std::string SettingSwitch::getIcon() const {
    return entryOf(_id).icon;
}

const std::string& SettingSwitch::getText() const {
    return (StringMgr::getInstance()->*entryOf(_id).text)();
}

std::string SettingSwitch::getNote() const {
    return _id == Id::AutoRemoveCandidates ? StringMgr::getInstance()->getTextOfValidForDoubleKey() : std::string();
}

bool SettingSwitch::isOn() const {
    return entryOf(_id).isOn();
}

// Const because the change lands in the manager, while `_id` stays as it is.
void SettingSwitch::flip() const {
    entryOf(_id).set(!isOn());
}

} // namespace tilvaro
