#pragma once

#include "Toolkit/TouchLayer.h"

#include <functional>

namespace engine {
class Label;
}

namespace tilvaro {

class CommonButton;

/// The classic look's question: a card with a title, a text and two buttons over the dimmed screen, which takes
/// every touch meanwhile. Either button, or a tap beside the card, answers once and takes the dialog away.
class DialogLayerClassic : public TouchLayer {
public:
    static constexpr float CardWidth = 540;

    /// Told whether the first button was chosen.
    using Reply = std::function<void(bool confirmed)>;

    /// Opens over the running scene; null without one.
    static DialogLayerClassic* open(const std::string& title, const std::string& content, const std::string& confirm,
                                    const std::string& cancel, Reply reply);

    DialogLayerClassic(const std::string& title, const std::string& content, const std::string& confirm,
                       const std::string& cancel, Reply reply);

    CommonButton& confirmButton() const { return *_confirm; }
    CommonButton& cancelButton() const { return *_cancel; }

    void onClicked(engine::Vec2 point) override;

private:
    void answer(bool confirmed);

    engine::Node* _card;
    CommonButton* _confirm = nullptr;
    CommonButton* _cancel = nullptr;
    Reply _reply;
};

} // namespace tilvaro
