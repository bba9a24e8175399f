#pragma once

#include "Toolkit/ILayer.h"

namespace engine {
class Button;
}

namespace tilvaro {

class DragSheet;

/// The privacy policy over the whole screen, with a request for consent. Only players in Chinese are shown it.
///
/// Agreeing stores the consent, and the page slides away and removes itself. After a refusal, also by the back key,
/// it stays, and the owner decides what follows.
class PrivacyLayer : public ILayer {
public:
    static constexpr const char* Title = "隐私政策";

    static PrivacyLayer* create() { return engine::make<PrivacyLayer>(); }
    PrivacyLayer();

    void setCallbackInterface(engine::NodeCallback ok, engine::NodeCallback cancel);
    /// Leaves only the button to agree.
    void hideCancelButton();

    void onBack(bool& handled) override;

private:
    void addPolicy();
    void addButtons();
    void agree();
    void refuse();

    DragSheet* _sheet;
    engine::Button* _agreeButton = nullptr;
    engine::Button* _refuseButton = nullptr;
    engine::NodeCallback _okCallback;
    engine::NodeCallback _cancelCallback;
};

} // namespace tilvaro
