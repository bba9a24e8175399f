/*
 * Sets up a menu page in a fixed order and sends both ways of leaving, the back button and the top
 * bar's button, through `leave`.
 */
#include "ClassicUI/Pages/BackButtonPage.h"

#include "ClassicUI/Pages/PageParts.h"
#include "Core/Texts/StringMgr.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

bool BackButtonPage::initPage(Size size, TOP_BAR_MODE mode, const std::string& title) {
    if (!IPage::init())
        return false;
    _size = size;
    setContentSize(size);
    setCurTopbarMode(mode);
    setCurTopbarTitle(title.c_str());
    // The derived class builds here, so size and title must be set by now, as must its own fields
    // that `initUI` reads.
    initUI();
    return true;
}

CommonButton* BackButtonPage::addBackButton(Node& parent, Vec2 corner) {
    _backButton =
        classic::addPageButton(parent, StringMgr::getInstance()->getTextOfBack(), corner, [this](Node*) { leave(); });
    return _backButton;
}

void BackButtonPage::leave() {
    notify(_exitCallback, this);
}

void BackButtonPage::onTopMenu(bool& /*handled*/) {
    leave();
}

} // namespace tilvaro
