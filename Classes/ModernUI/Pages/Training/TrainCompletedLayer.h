#pragma once

#include "Toolkit/ILayer.h"

namespace tilvaro {

class DialogPanel;

/// The dialog that ends a training game. It never removes itself: that is for the callbacks. The back key is its back
/// button.
class TrainCompletedLayer : public ILayer {
public:
    static TrainCompletedLayer* create() { return engine::make<TrainCompletedLayer>(); }
    TrainCompletedLayer();

    /// The technique's name.
    void setContent(const std::string& text);
    /// The player chooses once, so only one of the two is ever called.
    void setCallbackInterface(engine::NodeCallback back, engine::NodeCallback newGame);
    /// Darkens the screen behind the dialog, then calls `done`.
    void showMask(const std::function<void()>& done = {});

    void onBack(bool& handled) override;

private:
    void choose(const engine::NodeCallback& callback);

    engine::Node* _dimmer;
    DialogPanel* _panel;
    engine::NodeCallback _backCallback;
    engine::NodeCallback _newGameCallback;
    bool _chosen = false;
};

} // namespace tilvaro
