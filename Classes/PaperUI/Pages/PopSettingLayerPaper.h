#pragma once

#include "XUI/Interface/IXPopSettingLayer.h"

namespace tilvaro {

class IXPopWindow;
class MenuListCtl;

/// The in-game settings of the paper look: a list of paper rows in a paper window, which a tap above it, a drag of its
/// strip or the back key closes. Switches leave it open.
class PopSettingLayerPaper : public IXPopSettingLayer {
public:
    static constexpr float WindowHeight = 1300;
    /// Under the window's top edge, above the list.
    static constexpr float TopStrip = 32;

    static PopSettingLayerPaper* create() { return engine::create<PopSettingLayerPaper>(); }

    void exitLayerWithAnimation() override;
    void onBack(bool& handled) override;

    IXPopWindow& window() const { return *_window; }

protected:
    void initUI() override;
    void addMenuRow(const std::string& icon, const std::string& text, engine::NodeCallback onTap) override;
    void addSwitchRow(SettingSwitch setting, engine::NodeCallback onFlipped) override;

private:
    IXPopWindow* _window = nullptr;
    MenuListCtl* _list = nullptr;
};

} // namespace tilvaro
