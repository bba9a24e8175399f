#pragma once

#include "ClassicUI/Widgets/IPage.h"

#include <string>

namespace tilvaro {

class CommonButton;

/// A classic page of the menu that the player leaves by its back button or the top bar's button: both tell its exit
/// callback the page.
class BackButtonPage : public IPage {
public:
    /// Leaves.
    void onTopMenu(bool& handled) override;

    /// Null until the page has built it.
    CommonButton* getBackButton() const { return _backButton; }

protected:
    /// Sizes the page and keeps its wishes for the top bar, then builds it with `initUI`. False when the layer cannot
    /// be set up.
    bool initPage(engine::Size size, TOP_BAR_MODE mode, const std::string& title);
    virtual void initUI() = 0;
    /// The back button in the page colours, placed in `parent` by its lower-left corner.
    CommonButton* addBackButton(engine::Node& parent, engine::Vec2 corner);
    /// Tells the exit callback the page.
    void leave();

    engine::Size _size;
    engine::NodeCallback _exitCallback;
    CommonButton* _backButton = nullptr;
};

} // namespace tilvaro
