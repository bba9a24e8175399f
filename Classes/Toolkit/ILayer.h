#pragma once

#include "Toolkit/TopBarButtons.h"
#include "Toolkit/TouchLayer.h"

namespace tilvaro {

/// How long every slide and fade between pages lasts, in seconds.
constexpr float SlideTime = 0.3F;

/// Forward brings the new page in from the right; back brings the previous one in from the left.
enum class MoveDirection : int { Forward = 0, Back = 1 };

/// A page of the modern and paper looks: either on the root's page stack, or an overlay above it.
class ILayer : public TouchLayer {
public:
    /// The background's opacity behind the main menu, and behind pages with much to read.
    static constexpr int FullBackground = 178;
    static constexpr int FaintBackground = 127;

    ILayer();

    // The top bar's buttons. For settings and share, the root acts itself when `handled` stays false.

    virtual void onShare(bool& /*handled*/) {}
    /// Also the back key and the edge swipe. Runs the exit callback unless overridden.
    virtual void onBack(bool& handled);
    virtual void onTutorial(bool& /*handled*/) {}
    virtual void onMore(bool& /*handled*/) {}
    virtual void onSetting(bool& /*handled*/) {}
    virtual void onTopTitleClicked() {}

    // Asked, after `updateLayer`, each time the page comes to the front.

    virtual void updateLayer() {}
    virtual std::string getTitle() const { return {}; }
    virtual TOP_LEFT_BUTTON_TYPE getTopLeftButtonType() const { return TOP_LEFT_BUTTON_TYPE::Back; }
    virtual TOP_RIGHT_BUTTON_TYPE getTopRightButtonType() const { return TOP_RIGHT_BUTTON_TYPE::None; }
    virtual int getLayerOpacity() const { return FullBackground; }
    /// Whether the frame rate may drop while nobody touches the page.
    virtual bool isSaveEnergyMode() const { return true; }

    /// While control is off, no touch reaches the page's children or anything behind the page.
    virtual void enableControl(bool enable);
    bool isControlEnabled() const { return !_mask->isTouchEnabled(); }

    /// A top layer is offered the back key before the current page, until it leaves the scene.
    virtual void setAsTopLayer(bool top);

    /// How the page hands control back to whoever opened it.
    void setExitCallback(engine::NodeCallback callback) { _exitCallback = std::move(callback); }

    void setContentSize(engine::Size size) override;

protected:
    /// What only this page showed leaves the texture cache.
    ~ILayer() override;

    void runExitCallback();
    /// Overrides must call this one.
    void onExit() override;

private:
    void leaveOverlayList();

    engine::Retained<TouchLayer> _mask;
    engine::NodeCallback _exitCallback;
    bool _topLayer = false;
};

} // namespace tilvaro
