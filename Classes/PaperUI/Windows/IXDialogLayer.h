#pragma once

#include "Core/Names.h"
#include "Toolkit/ILayer.h"

namespace engine {
class Label;
}

namespace tilvaro {

class IXWindow;
class PaperButton;

/// The paper question: a title, a text and the buttons to confirm and to cancel, in a paper window over a dimmed
/// screen. A touch anywhere else, and the back key, cancel. It never removes itself: that is for the callbacks.
class IXDialogLayer : public ILayer {
public:
    static constexpr engine::Size DialogSize{550, 320};

    static IXDialogLayer* createDialog() { return engine::make<IXDialogLayer>(); }

    IXDialogLayer();

    /// Each is told the dialog.
    void setCallbackInterface(engine::NodeCallback onConfirm, engine::NodeCallback onCancel);
    void setTitle(const std::string& text);
    void setContent(const std::string& text);
    void setOKButtonTitle(const std::string& text);
    void setCancelButtonTitle(const std::string& text);
    /// Hidden, it takes no touches; a touch where it stood then cancels like any other.
    void showCancelButton(bool show);

    const engine::Label& title() const { return *_title; }
    const engine::Label& content() const { return *_content; }
    IXWindow& window() const { return *_window; }

    void onClicked(engine::Vec2 point) override;
    void onBack(bool& handled) override;

private:
    void answer(const engine::NodeCallback& callback);

    engine::NodeCallback _confirmCallback;
    engine::NodeCallback _cancelCallback;
    IXWindow* _window = nullptr;
    PaperButton* _confirmButton = nullptr;
    PaperButton* _cancelButton = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _content = nullptr;
};

} // namespace tilvaro
