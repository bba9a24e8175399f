#include "ModernUI/Widgets/DialogLayerModern.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/Style.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

DialogLayerModern::DialogLayerModern() {
    constexpr Size ContentArea{400, 112};

    add<ColorLayer>(colors::Black.withAlpha(200));
    auto* panel = add<Sprite>("dialog-background.png");
    panel->setPosition(getBounds().center());
    panel->setColor({244, 245, 243});
    addButtons(*panel);

    const float width = panel->getContentSize().width;
    _title = style::addText(*panel, "提示", 34, style::Ink, {width / 2, 256});
    _title->setShrinkToFit({width - 56, 0});
    _content = style::addText(*panel, "是否退出数独？", 28, style::Ink, {width / 2, 180});
    _content->setArea(ContentArea);
    _content->setShrinkToFit(ContentArea);

    enableTouch(true, true);
    ILayer::setAsTopLayer(true);
}

void DialogLayerModern::addButtons(Node& panel) {
    constexpr Size ButtonSize{230, 80};
    constexpr Vec2 LeftButton{143, 80};
    const StringMgr& texts = *StringMgr::getInstance();

    _okButton = ModernUIBase::createModernButton(texts.getTextOfConfirm(), ButtonSize);
    _okButton->setPosition({panel.getContentSize().width - LeftButton.x, LeftButton.y});
    _okButton->setClickCallback([this](Node*) { answer(_okCallback); });
    panel.addChild(_okButton);

    _cancelButton = ModernUIBase::createModernButton(texts.getTextOfCancel(), ButtonSize);
    _cancelButton->setPosition(LeftButton);
    _cancelButton->setClickCallback([this](Node*) { answer(_cancelCallback); });
    _cancelButton->title().setTextColor(style::Ink);
    panel.addChild(_cancelButton);

    Node& picture = _cancelButton->picture();
    const auto shade = [&picture](bool pressed) { picture.setOpacity(pressed ? 50 : 25); };
    picture.setColor(colors::Black);
    shade(false);
    setPressFeedback(*_cancelButton, shade);
}

void DialogLayerModern::setTitle(const std::string& text) {
    _title->setText(text);
}

void DialogLayerModern::setContent(const std::string& text) {
    _content->setText(text);
}

void DialogLayerModern::setOKButtonTitle(const std::string& text) {
    _okButton->title().setText(text);
}

void DialogLayerModern::setCancelButtonTitle(const std::string& text) {
    _cancelButton->title().setText(text);
}

void DialogLayerModern::setCallbackInterface(NodeCallback onOK, NodeCallback onCancel) {
    _okCallback = std::move(onOK);
    _cancelCallback = std::move(onCancel);
}

void DialogLayerModern::onBack(bool& handled) {
    handled = true;
    answer(_cancelCallback);
}

void DialogLayerModern::answer(const NodeCallback& callback) {
    playClickSound();
    notify(callback, this);
}

} // namespace tilvaro
