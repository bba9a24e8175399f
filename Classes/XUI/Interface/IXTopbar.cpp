/*
 * Builds the game page's bar, joins its buttons to the public callbacks, and picks the button that
 * each side shows. `init` fixes the height, has `initUI` build the content, and then connects the
 * buttons, so a look's override must have set its button pointers by the time it returns. Pointers
 * left null are skipped.
 */
#include "XUI/Interface/IXTopbar.h"

#include "Engine/Widgets/Button.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

bool IXTopbar::init() {
    setContentSize({getContentSize().width, Height});
    initUI();
    crateTopbarCompleted();
    return true;
}

void IXTopbar::initUI() {
    // Buttons are cut off a little beyond the bar, which leaves room for their shadows.
    constexpr float Margin = 20;

    auto* clipper = add<Panel>(getContentSize() + Size{0, 2 * Margin});
    // The clipper's offset of -20 and the container's of +20 cancel out, so buttons are still
    // placed in the bar's own coordinates.
    clipper->setPosition({0, -Margin});
    clipper->setClipping(true);
    _buttonContainer = clipper->add<Panel>(getContentSize());
    _buttonContainer->setPosition({0, Margin});
}

void IXTopbar::crateTopbarCompleted() {
    // The handler refers to the callback member instead of copying it, so one assigned after
    // `init` is still the one called.
    const auto connect = [](Button* button, const NodeCallback& callback) {
        if (button)
            button->setClickCallback([&callback](Node* clicked) { notify(callback, clicked); });
    };
    connect(_backButton, _backCallback);
    connect(_tutorialButton, _tutorialCallback);
    connect(_moreButton, _moreCallback);
    connect(_settingButton, _settingCallback);
    connect(_shareButton, _shareCallback);
    connect(_historyButton, _historyCallback);
}

void IXTopbar::setTopLeftButton(TOP_LEFT_BUTTON_TYPE kind) {
    switch (kind) {
    case TOP_LEFT_BUTTON_TYPE::Back: _left.show(_backButton); break;
    case TOP_LEFT_BUTTON_TYPE::History: _left.show(_historyButton); break;
    default: _left.show(nullptr);
    }
}

void IXTopbar::setTopRightButton(TOP_RIGHT_BUTTON_TYPE kind) {
    switch (kind) {
    case TOP_RIGHT_BUTTON_TYPE::Setting: _right.show(_settingButton); break;
    case TOP_RIGHT_BUTTON_TYPE::Tutorial: _right.show(_tutorialButton); break;
    case TOP_RIGHT_BUTTON_TYPE::Share: _right.show(_shareButton); break;
    case TOP_RIGHT_BUTTON_TYPE::More: _right.show(_moreButton); break;
    default: _right.show(nullptr);
    }
}

void IXTopbar::setTitle(const std::string& title) {
    if (_title)
        _title->setText(title);
}

} // namespace tilvaro
