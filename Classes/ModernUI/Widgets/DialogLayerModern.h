#pragma once

#include "Toolkit/ILayer.h"

namespace tilvaro {

class DialogPanel;

/// A question with OK and cancel, over a dimmed screen. It never removes itself: that is for the callbacks.
class DialogLayerModern : public ILayer {
public:
    static DialogLayerModern* create() { return engine::make<DialogLayerModern>(); }
    DialogLayerModern();

    void setTitle(const std::string& text);
    void setContent(const std::string& text);
    void setOKButtonTitle(const std::string& text);
    void setCancelButtonTitle(const std::string& text);
    void setCallbackInterface(engine::NodeCallback onOK, engine::NodeCallback onCancel);

    /// Cancels.
    void onBack(bool& handled) override;

private:
    void answer(const engine::NodeCallback& callback);

    engine::NodeCallback _okCallback;
    engine::NodeCallback _cancelCallback;
    DialogPanel* _panel = nullptr;
};

} // namespace tilvaro
