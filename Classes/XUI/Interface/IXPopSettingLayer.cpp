/*
 * Fills the settings pop-up with its rows and ties them to the owner's callbacks. The look's
 * initUI must have built the window before addRows puts the rows in it, from top to bottom. A
 * flipped switch leaves the pop-up open, while a tap on a menu row runs its callback and closes
 * it.
 */
#include "XUI/Interface/IXPopSettingLayer.h"

#include "Core/Texts/StringMgr.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

bool IXPopSettingLayer::init() {
    initUI();
    addRows();
    setAsTopLayer(true);
    return true;
}

void IXPopSettingLayer::addRows() {
    using enum SettingSwitch::Id;
    const StringMgr& texts = *StringMgr::getInstance();
    // By reference, as the owner assigns its callbacks later.
    const auto addReported = [this](SettingSwitch::Id id, const NodeCallback& callback) {
        // Captures the member that the parameter refers to, not the parameter, so only members of
        // this pop-up may be passed.
        addSwitchRow(SettingSwitch(id), [this, &callback](Node*) { notify(callback, this); });
    };

    addMenuRow("btn-restart.png", texts.getTextOfRestart(), [this](Node*) { onRestart(); });
    addSwitchRow(SettingSwitch(Sound), {});
    addSwitchRow(SettingSwitch(Vibration), {});
    addReported(HighlightArea, _highlightAreaCallback);
    addReported(HighlightSameNumbers, _highlightSameNumbersCallback);
    addReported(HighlightNotes, _highlightNotesCallback);
    addReported(AutoRemoveCandidates, _autoRemoveCandidatesCallback);
    addReported(ShowNumberCount, _numberCountCallback);
    addMenuRow("btn-tutorial-2.png", texts.getTextOfTutorial(), [this](Node*) { onTutorial(); });
}

void IXPopSettingLayer::handOver(const NodeCallback& callback) {
    // Runs before the slide out starts, unlike the close callback, which waits for its end.
    notify(callback, this);
    exitLayerWithAnimation();
}

} // namespace tilvaro
