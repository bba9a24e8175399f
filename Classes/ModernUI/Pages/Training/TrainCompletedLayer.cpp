/*
 * Shows the end of a training game and reports the player's one choice. Both buttons and the back
 * key lead to choose, which lets the first through and drops the rest. The owner sets the text and
 * callbacks after construction.
 */
#include "ModernUI/Pages/Training/TrainCompletedLayer.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/DialogPanel.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"
#include "Toolkit/ILayer.h"

namespace tilvaro {

using namespace engine;

namespace {
constexpr float ContentWidth = 480;
}

// The dimmer is added first, so the panel is drawn over it. Members are initialised in the order
// the class declares them, which must stay the same.
TrainCompletedLayer::TrainCompletedLayer()
    : _dimmer(add<ColorLayer>(colors::Black.withAlpha(0))), _panel(add<DialogPanel>(ContentWidth)) {
    const StringMgr& texts = *StringMgr::getInstance();
    _panel->setPosition(getBounds().center());
    _panel->title().setText(texts.getTextOfGameCompleted());
    _panel->mainButton().title().setText(texts.getTextOfNewGame());
    // Reads the member when tapped, so callbacks set later still count.
    _panel->mainButton().setClickCallback([this](Node*) { choose(_newGameCallback); });
    _panel->otherButton().title().setText(texts.getTextOfBack());
    _panel->otherButton().setClickCallback([this](Node*) { choose(_backCallback); });

    showMask();
    enableTouch(true, true);
    setAsTopLayer(true);
}

void TrainCompletedLayer::setContent(const std::string& text) {
    _panel->content().setText(text);
}

void TrainCompletedLayer::setCallbackInterface(NodeCallback back, NodeCallback newGame) {
    _backCallback = std::move(back);
    _newGameCallback = std::move(newGame);
}

void TrainCompletedLayer::showMask(const std::function<void()>& done) {
    // Ends a fade still under way, along with its `done`, so that two fades do not compete.
    _dimmer->stopAllActions();
    _dimmer->runAction(
        act::sequence({act::fadeTo(SlideTime, DialogPanel::Dimming), act::call([done] { notify(done); })}));
}

void TrainCompletedLayer::onBack(bool& handled) {
    // Also once a choice is made: the key is not meant for the game below.
    handled = true;
    choose(_backCallback);
}

void TrainCompletedLayer::choose(const NodeCallback& callback) {
    // exchange returns the old value: false the first time, true from then on.
    if (std::exchange(_chosen, true))
        return;
    _panel->mainButton().setTouchEnabled(false);
    _panel->otherButton().setTouchEnabled(false);
    playClickSound();
    // Comes last, since the callback may remove this dialog.
    notify(callback, this);
}

} // namespace tilvaro
