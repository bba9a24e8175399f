#pragma once

#include "Toolkit/TouchLayer.h"

namespace tilvaro {

class DialogPanel;

/// The dialog that ends a training game. It never removes itself: that is for the callbacks.
class TrainCompletedLayer : public TouchLayer {
public:
    static TrainCompletedLayer* create() { return engine::make<TrainCompletedLayer>(); }
    TrainCompletedLayer();

    /// The technique's name.
    void setContent(const std::string& text);
    /// The player chooses once, so only one of the two is ever called.
    void setCallbackInterface(engine::NodeCallback back, engine::NodeCallback newGame);
    /// Darkens the screen behind the dialog, then calls `done`.
    void showMask(const std::function<void()>& done = {});

private:
    void choose(const engine::NodeCallback& callback);

    engine::Node* _mask;
    DialogPanel* _panel;
    engine::NodeCallback _backCallback;
    engine::NodeCallback _newGameCallback;
};

} // namespace tilvaro
