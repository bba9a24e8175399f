#pragma once

#include "ClassicUI/Widgets/IPage.h"

#include <string>

namespace tilvaro {

class LoadingUI;
class MenuListEx;

/// A classic page of a tool over a board, such as the calculator: it builds behind the loading page, whose top-bar
/// button cancels, and afterwards the top bar's button asks in a side menu from the left whether to leave.
class BoardToolPage : public IPage {
public:
    static constexpr float SideMenuWidth = 500;
    static constexpr float SideMenuRowHeight = 90;

    /// Builds the tool behind the loading page. `loaded` is told the page once that page has gone, unless the player
    /// cancelled first; then `cancelled` is told it.
    virtual bool loadLayerLaszy(engine::NodeCallback loaded, engine::NodeCallback cancelled) = 0;
    /// While loading, cancels; then opens or closes the side menu.
    void onTopMenu(bool& handled) override;
    void showExitConfirmMenu(bool show);

    LoadingUI* getLoadingLayer() const { return _loadingLayer; }
    bool isReady() const { return _ready; }
    bool isExitConfirmShown() const { return _sideMenuShown; }
    MenuListEx* getExitConfirmMenu() const { return _sideMenu; }

    /// Told the page when the player confirms leaving.
    engine::NodeCallback _exitCallback;

protected:
    /// Sizes the page and asks for the calculator's top bar.
    bool initPage(engine::Size size);
    /// The side menu that asks `question`, with a confirm and a cancel row; hidden left of the page.
    void addExitConfirmMenu(const std::string& question);
    /// Puts the loading page over the tool. Its button tells `cancelled` the page; `loaded` is kept for
    /// `finishLoading`.
    void startLoading(engine::NodeCallback loaded, engine::NodeCallback cancelled);
    /// After `delay` seconds the loading page fades away; then `loaded` is told the page, unless the player cancelled.
    void finishLoading(float delay);
    /// Moves what the page shows aside while the side menu is open, and back. False while there is nothing to move:
    /// then the menu stays as it is.
    virtual bool moveContentAside(bool /*aside*/) { return true; }

    engine::Size _size;

private:
    void askTopbar(TOP_BAR_MODE mode, const std::string& title);

    LoadingUI* _loadingLayer = nullptr;
    MenuListEx* _sideMenu = nullptr;
    engine::NodeCallback _loadedCallback;
    bool _cancelled = false;
    bool _ready = false;
    bool _sideMenuShown = false;
};

} // namespace tilvaro
