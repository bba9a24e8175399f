/*
 * Builds the keypad, toolbar and info bar of the wireframe look from labels and plain panels. The
 * keypad registers three sets of keys under their key codes: wide single keys, narrow note keys
 * and narrow number keys. The toolbar's buttons pass their clicks to the callbacks of its base
 * class, and the info bar shows the time and the game mode.
 */
#include "Core/Common/CommonFunc.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"
#include "SudokuUI/KeyCode.h"
#include "Tests/Support/Wireframe/WireframeParts.h"
#include "Toolkit/Callback.h"

#include <cstdlib>
#include <string>

namespace tilvaro::test {

using namespace engine;

namespace {

constexpr Color Ink{40, 40, 40};
constexpr float Width = 750;
constexpr int KeysInRow = 5;
constexpr Size WideKey{Width / KeysInRow, 110};
constexpr Size NarrowKey{80, 110};
constexpr float FontSize = 32;

Label* addLabel(Node& parent, Vec2 position, float fontSize = FontSize) {
    auto* label = parent.add<Label>("", "", fontSize);
    label->setTextColor(Ink);
    label->setPosition(position);
    return label;
}

} // namespace

// Keys.

WireKey::WireKey(Size size) {
    setContentSize(size);
    _digit = addLabel(*this, size.center());
    _count = addLabel(*this, size.at({0.85F, 0.85F}), FontSize / 2);
    _count->setVisible(false);
}

void WireKey::setKey(int key) {
    HoldableKey::setKey(key);
    _digit->setText(key == KeyCode::Erase ? "-" : std::to_string(key));
}

// Zero hides the count, and a negative one appears without its sign: -2 reads "2".
void WireKey::drawCount(int count) {
    _count->setVisible(count != 0);
    _count->setText(std::to_string(std::abs(count)));
}

WireKeypad::WireKeypad() : PanelKeyboard({Width, 2 * WideKey.height}) {
    for (int place = 0; place < 2 * KeysInRow; ++place) {
        const int digit = KeyCode::digitOf(place + 1); // The tenth key erases.
        // Places 0 to 4 form the upper row, 5 to 9 the lower.
        const Vec2 corner = WideKey.at({place % KeysInRow, place < KeysInRow ? 1 : 0});
        addKey(make<WireKey>(WideKey), KeyCode::Single + digit, corner);
    }
    // Centres the narrow keys: nine of width 80 take 720 of 750, which leaves 15 on either side.
    // They cover the same area as the wide keys, numbers above notes.
    const Vec2 margin{(Width - GridSize * NarrowKey.width) / 2, 0};
    for (int digit = 1; digit <= GridSize; ++digit) {
        addKey(make<WireKey>(NarrowKey), KeyCode::Note + digit, margin + NarrowKey.at({digit - 1, 0}));
        addKey(make<WireKey>(NarrowKey), KeyCode::Number + digit, margin + NarrowKey.at({digit - 1, 1}));
    }
}

// The toolbar and the info bar.

WireToolbar::WireToolbar() {
    setContentSize({Width, 100});
    const StringMgr& texts = *StringMgr::getInstance();
    addButton(texts.getTextOfHint(), _hintCallback);
    addButton(texts.getTextOfChangeKeyboard(), _keyboardCallback);
    addButton(texts.getTextOfUndo(), _undoCallback);
    addButton(texts.getTextOfErase(), _eraseCallback);
}

// Buttons line up from left to right in the order of the calls, at 0, 187.5, 375 and 562.5.
void WireToolbar::addButton(const std::string& caption, const NodeCallback& callback) {
    const Size size{Width / 4, getContentSize().height};
    auto* button = add<Panel>();
    button->setContentSize(size);
    button->setPosition({size.width * static_cast<float>(_buttons.size()), 0});
    button->setTouchEnabled(true);
    // The lambda keeps a reference to the callback, so one that is set later still takes effect.
    // The callback must outlive the button, as a member of the toolbar does; a temporary would
    // not.
    button->setClickCallback([this, &callback](Node*) { notify(callback, this); });
    addLabel(*button, size.center())->setText(caption);
    _buttons.push_back(button);
}

void WireToolbar::enableTouch(bool enable) {
    for (Widget* button : _buttons)
        button->setTouchEnabled(enable);
}

WireInfoBar::WireInfoBar() {
    setContentSize({Width, 50});
    _time = addLabel(*this, getContentSize().center());
    _mode = addLabel(*this, {Width / 6, getContentSize().height / 2});
}

void WireInfoBar::setTime(int seconds) {
    // A negative time means that there is none to show.
    _time->setText(seconds < 0 ? "" : CommonFunc::formatTime(seconds));
}

void WireInfoBar::setGameMode(const std::string& text) {
    _mode->setText(text);
}

void WireInfoBar::showTimeTitle(bool show) {
    // There is no separate title here, so the time itself is shown or hidden.
    _time->setVisible(show);
}

} // namespace tilvaro::test
