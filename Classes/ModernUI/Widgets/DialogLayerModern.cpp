/*
 * Shows a panel with two buttons over a dimming layer and reports the choice through one of two
 * callbacks. Both buttons and the back action go through answer, which plays the click and passes
 * the dialog along.
 */
#include "ModernUI/Widgets/DialogLayerModern.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/DialogPanel.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

DialogLayerModern::DialogLayerModern() {
    constexpr float ContentWidth = 400;
    const StringMgr& texts = *StringMgr::getInstance();

    add<ColorLayer>(colors::Black.withAlpha(DialogPanel::Dimming));
    // The panel has to exist before the setters below are called, since they write straight to it.
    _panel = add<DialogPanel>(ContentWidth);
    _panel->setPosition(getBounds().center());
    // The member is read at the time of the tap, so setCallbackInterface can be called after
    // construction.
    _panel->mainButton().setClickCallback([this](Node*) { answer(_okCallback); });
    _panel->otherButton().setClickCallback([this](Node*) { answer(_cancelCallback); });
    // These texts are defaults that ask whether to quit; callers replace them through the setters.
    setTitle("提示");
    setContent("是否退出数独？");
    setOKButtonTitle(texts.getTextOfConfirm());
    setCancelButtonTitle(texts.getTextOfCancel());

    enableTouch(true, true);
    ILayer::setAsTopLayer(true);
}

void DialogLayerModern::setTitle(const std::string& text) {
    _panel->title().setText(text);
}

void DialogLayerModern::setContent(const std::string& text) {
    _panel->content().setText(text);
}

void DialogLayerModern::setOKButtonTitle(const std::string& text) {
    _panel->mainButton().title().setText(text);
}

void DialogLayerModern::setCancelButtonTitle(const std::string& text) {
    _panel->otherButton().title().setText(text);
}

void DialogLayerModern::setCallbackInterface(NodeCallback onOK, NodeCallback onCancel) {
    _okCallback = std::move(onOK);
    _cancelCallback = std::move(onCancel);
}

void DialogLayerModern::onBack(bool& handled) {
    // Marks the back action as dealt with, then takes the same path as the cancel button.
    handled = true;
    answer(_cancelCallback);
}

void DialogLayerModern::answer(const NodeCallback& callback) {
    playClickSound();
    notify(callback, this);
}

} // namespace tilvaro
