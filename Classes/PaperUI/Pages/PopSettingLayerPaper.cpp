/*
 * Puts the in-game settings together as a paper window that holds a list. initUI() has to run
 * first, since it makes the _window and _list that the other methods use without a check.
 * addMenuRow() and addSwitchRow() then append rows, while exitLayerWithAnimation() and onBack()
 * hand closing to the window, whose exit callback notifies _closeCallback.
 */
#include "PaperUI/Pages/PopSettingLayerPaper.h"

#include "Engine/Scene/Stage.h"
#include "PaperUI/Controls/MenuListCtl.h"
#include "PaperUI/Controls/PaperMenuRows.h"
#include "PaperUI/Windows/IXPopWindow.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

void PopSettingLayerPaper::initUI() {
    const Size window{stage().getVisibleSize().width, WindowHeight};
    _window = IXPopWindow::createWindow(window);
    addChild(_window);
    _window->_exitCallback = [this](Node*) { notify(_closeCallback, this); };
    _list = _window->getWindowContainer()->add<MenuListCtl>();
    // 1300 less the strip's 32 leaves the list 1268 high, at the window's full width.
    _list->setMenuListSize(window - Size{0, TopStrip});
}

void PopSettingLayerPaper::addMenuRow(const std::string& icon, const std::string& text, NodeCallback onTap) {
    IXMenuItem* row = IXMenuItem::createMenuItem(icon.c_str(), text.c_str());
    row->setName(icon);
    _list->addItem(row, std::move(onTap));
}

void PopSettingLayerPaper::addSwitchRow(SettingSwitch setting, NodeCallback onFlipped) {
    IXMenuSwitchItem* row = IXMenuSwitchItem::create(setting.getIcon().c_str(), setting.getText().c_str());
    row->setName(setting.getIcon());
    row->setSwitchState(setting.isOn());
    if (const std::string note = setting.getNote(); !note.empty())
        row->setExtentText(note);
    // The lambda keeps its own copy of the setting, and flips it before onFlipped is told.
    _list->addItem(row, [setting, onFlipped = std::move(onFlipped)](Node* source) {
        setting.flip();
        notify(onFlipped, source);
    });
}

void PopSettingLayerPaper::exitLayerWithAnimation() {
    _window->exitLayerWithAnimation();
}

void PopSettingLayerPaper::onBack(bool& handled) {
    _window->onBack(handled);
    // While the window closes, the key is still not meant for the game below.
    handled = true;
}

} // namespace tilvaro
