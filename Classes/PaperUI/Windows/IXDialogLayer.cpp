/*
 * Builds a modal question in a paper window and turns every way of answering it into one of two
 * callbacks. The constructor lays out the window, buttons and default texts; the setters then
 * replace texts and callbacks. The buttons, a touch that reaches the layer and the back key all
 * end in answer, which plays the sound and hands the dialog to the chosen callback.
 */
#include "PaperUI/Windows/IXDialogLayer.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "PaperUI/Controls/XUIBase.h"
#include "PaperUI/Windows/IXWindow.h"
#include "SharedUI/Lettering.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size Dialog = IXDialogLayer::DialogSize;
constexpr int Dimming = 200;
constexpr Color TextColor{56, 56, 56};
constexpr float TitleSize = 34;
constexpr float ContentSize = 28;
constexpr float TitleMargin = 28;
/// Between a button's edge and its title.
constexpr float ButtonMargin = 14;
/// From the window's lower-left corner.
constexpr Vec2 CancelPlace{143, 68};
// Mirrors the cancel button about the window's middle: 550 - 143 puts it at x = 407.
constexpr Vec2 ConfirmPlace{Dialog.width - CancelPlace.x, CancelPlace.y};
// Comes to 440 by 170.
constexpr Size ContentArea{0.8F * Dialog.width, Dialog.height - 150};
constexpr float ContentY = 0.53F * Dialog.height;

/// Where the window stands, as a share of the screen's height.
constexpr float WindowMiddle = 0.55F;

} // namespace

IXDialogLayer::IXDialogLayer() {
    const StringMgr& texts = *StringMgr::getInstance();
    const Size visible = stage().getVisibleSize();
    add<ColorLayer>(colors::Black.withAlpha(Dimming), visible);

    _window = IXWindow::createWindow(Dialog);
    // The position is that of the lower-left corner, so half the window's height is taken off: on
    // a screen 1000 high the middle stands at 550 and the corner at 550 - 160 = 390.
    _window->setPosition({(visible.width - Dialog.width) / 2, WindowMiddle * visible.height - Dialog.height / 2});
    addChild(_window);
    Node& content = *_window->getWindowContainer();

    const auto addButton = [&content](const std::string& title, Vec2 place, NodeCallback click) {
        PaperButton* button = XUIBase::createButtonWithBaseAndText(title, "UI/paper/button-5.png",
                                                                   "UI/paper/button-5-pressed.png", colors::Black);
        button->setPosition(place);
        button->setClickCallback(std::move(click));
        // Leaves 14 free on either side, so a long translation shrinks instead of running over the
        // button's edge.
        if (auto* label = button->getChildByName<Label>("title"))
            label->fitInto({button->getContentSize().width - 2 * ButtonMargin, button->getContentSize().height});
        content.addChild(button);
        return button;
    };
    // The lambdas read the callback members when clicked, not now, so setCallbackInterface may be
    // called after construction.
    _confirmButton = addButton(texts.getTextOfConfirm(), ConfirmPlace, [this](Node*) { answer(_confirmCallback); });
    _cancelButton = addButton(texts.getTextOfCancel(), CancelPlace, [this](Node*) { answer(_cancelCallback); });

    // The title and the text below are defaults, a notice that asks whether to quit the sudoku;
    // they stay until setTitle and setContent replace them.
    _title = lettering::addText(*_window, "提示", TitleSize, TextColor,
                                {Dialog.width / 2, Dialog.height - IXWindow::BandHeight / 2});
    _title->setShrinkToFit({Dialog.width - 2 * TitleMargin, 0});
    _content = lettering::addText(*_window, "是否退出数独？", ContentSize, TextColor, {Dialog.width / 2, ContentY});
    _content->setArea(ContentArea);
    _content->setShrinkToFit(ContentArea);

    enableTouch(true, true);
    ILayer::setAsTopLayer(true);
}

void IXDialogLayer::setCallbackInterface(NodeCallback onConfirm, NodeCallback onCancel) {
    _confirmCallback = std::move(onConfirm);
    _cancelCallback = std::move(onCancel);
}

void IXDialogLayer::setTitle(const std::string& text) {
    _title->setText(text);
}

void IXDialogLayer::setContent(const std::string& text) {
    _content->setText(text);
}

void IXDialogLayer::setOKButtonTitle(const std::string& text) {
    if (auto* title = _confirmButton->getChildByName<Label>("title"))
        title->setText(text);
}

void IXDialogLayer::setCancelButtonTitle(const std::string& text) {
    if (auto* title = _cancelButton->getChildByName<Label>("title"))
        title->setText(text);
}

// The confirm button keeps its place on the right when the cancel button is hidden.
void IXDialogLayer::showCancelButton(bool show) {
    _cancelButton->setVisible(show);
    _cancelButton->setEnabled(show);
}

void IXDialogLayer::onClicked(Vec2 /*point*/) {
    vibrateOnPress();
    answer(_cancelCallback);
}

void IXDialogLayer::onBack(bool& handled) {
    handled = true;
    answer(_cancelCallback);
}

// Notifying comes last because the callback may remove the dialog; nothing here may use its
// members afterwards.
void IXDialogLayer::answer(const NodeCallback& callback) {
    playClickSound();
    notify(callback, this);
}

} // namespace tilvaro
