/*
 * Loads the info strip from its layout file and keeps pointers to the three labels that the
 * setters write to. The setters use these pointers unchecked, so they may be called only after
 * init has returned true, which is what create ensures by giving out no half-built strip.
 */
#include "ClassicUI/SudokuUI/Controls/GameInfoLayer.h"

#include "Core/Common/CommonFunc.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Layout.h"

namespace tilvaro {

using namespace engine;

GameInfoLayer* GameInfoLayer::create() {
    return engine::create<GameInfoLayer>();
}

bool GameInfoLayer::init() {
    Layout* layout = Layout::load(files::read(LayoutFile), LayoutFile);
    if (!layout)
        return false;
    // The size comes before doLayout, so that the parts are arranged for the visible screen and
    // not for the size stored in the file.
    layout->setContentSize(stage().getVisibleSize());
    layout->doLayout();
    addChild(layout);

    const Node* panel = layout->getChildByName("Panel_main");
    if (panel) {
        _time = panel->getChildByName<Label>("Text_time");
        _name = panel->getChildByName<Label>("Text_game_name");
        _mode = panel->getChildByName<Label>("Text_game_mode");
    }
    // A missing panel leaves all three labels null, so this one check covers it too, and the panel
    // can be used below.
    if (!_time || !_name || !_mode) {
        logError("The layout \"", LayoutFile, "\" lacks the panel or the texts of the game's info bar");
        return false;
    }
    // The strip takes the panel's size, not that of the layout, which spans the whole visible
    // screen.
    setContentSize(panel->getContentSize());
    for (Label* label : {_time, _name, _mode})
        label->setTextColor(ThemeMgr::getInstance()->getColorOfGameInfo());
    return true;
}

std::string GameInfoLayer::formatTime(int seconds) {
    if (seconds < 0)
        return "--:--:--";
    return CommonFunc::formatTime(seconds);
}

void GameInfoLayer::setTime(int seconds) {
    _time->setText(formatTime(seconds));
}

void GameInfoLayer::setGameName(const std::string& name) {
    _name->setText(name);
}

void GameInfoLayer::setGameMode(const std::string& text) {
    _mode->setText(text);
}

} // namespace tilvaro
