#pragma once

#include "Toolkit/TouchLayer.h"

#include <string>

namespace engine {
class ColorLayer;
} // namespace engine

namespace tilvaro {

/// The icon of the classic top bar's button, which the page on top asks for. Values from 13 on show no icon of
/// their own: the root records them and keeps the icon it has.
enum class TOP_BAR_MODE : int {
    Menu = 0,
    Back = 1,
    Sudoku = 2,
    History = 3,
    Challenge = 4,
    Ranking = 5,
    Collection = 6,
    Calculator = 7,
    Tutorial = 8,
    Appearance = 9,
    Setting = 11,
    About = 12,
};

/// The picture of a mode's icon, or an empty name for a mode without one.
std::string getTopbarIconName(TOP_BAR_MODE mode);

/// The screen edge at which a side swipe began.
enum class SideSlideDirection : int { Right = 0, Left = 1 };

/// The base of every page of the classic look. The root keeps its pages on a stack and, while it slides them, dims a
/// page with its mask, blocks its controls and copies its wishes for the top bar into the top bar.
///
/// Pages are made by `engine::create`, whose `init` runs this class's `init` first.
class IPage : public TouchLayer {
public:
    /// How dark the mask makes a page that slides away.
    static constexpr int MaskOpacity = 220;

    IPage();
    /// What only this page showed leaves the texture cache.
    ~IPage() override;

    /// Makes the mask and the control blocker. False, and nothing made, when the layer cannot be set up.
    bool init();

    /// What the page does when the top bar's button is tapped while it is on top.
    virtual void onTopMenu(bool& handled) = 0;
    /// What the page does when the top bar's tutorial button is tapped.
    virtual void onTutorial(bool& /*handled*/) {}

    /// Dims the page, or clears it: at once for a duration below a microsecond, else in 0.3 s whatever was asked.
    virtual void showMaskLayer(bool show, float duration);
    /// While control is off, a blocker above the page takes every touch that falls on it.
    virtual void enableControl(bool enable);
    bool isControlEnabled() const;

    // Side swipes, which the classic root does not report.

    virtual void onSideSlideStart(SideSlideDirection /*direction*/) {}
    virtual void onSideSlided(SideSlideDirection /*direction*/) {}
    virtual void onSideSlideEnded(SideSlideDirection /*direction*/, float /*distance*/) {}
    virtual void onSideSliding(SideSlideDirection /*direction*/, float /*distance*/) {}

    // The page's wishes for the top bar. Storing them does not change the top bar: a page that changes them while it
    // may be on screen calls its top-bar-changed callback, and the root reads them back.

    TOP_BAR_MODE getCurTopbarMode() const { return _topbarMode; }
    const char* getCurTopbarTitle() const { return _topbarTitle.c_str(); }
    void setCurTopbarMode(TOP_BAR_MODE mode) { _topbarMode = mode; }
    void setCurTopbarTitle(const char* title) { _topbarTitle = title ? title : ""; }
    void setTopbarChangedCallback(engine::NodeCallback callback) { _topbarChangedCallback = std::move(callback); }

    /// The mask and the blocker follow the page's size.
    void setContentSize(engine::Size size) override;

    engine::ColorLayer* getMaskLayer() const { return _mask; }

protected:
    /// Tells the root that the page's wishes for the top bar changed.
    void notifyTopbarChanged();

private:
    TOP_BAR_MODE _topbarMode = TOP_BAR_MODE::Menu;
    std::string _topbarTitle = "TILVARO";
    engine::NodeCallback _topbarChangedCallback;
    engine::ColorLayer* _mask = nullptr;
    TouchLayer* _blocker = nullptr;
};

} // namespace tilvaro
