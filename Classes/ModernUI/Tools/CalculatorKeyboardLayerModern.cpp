/*
 * Builds a keypad out of three action buttons and ten number keys, and turns taps into callbacks.
 * The constructor fills two lists in display order, and the later calls for enabling, counts and
 * scale work on those lists by position. A button passes on a callback held by the keypad, while a
 * number key goes through onKeyClick, which adds the key's own number to a common base code.
 */
#include "ModernUI/Tools/CalculatorKeyboardLayerModern.h"

#include "Core/Grid/Cell.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/SudokuUI/Controls/KeyItemModern.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "SudokuUI/KeyCode.h"
#include "Toolkit/Callback.h"

#include <algorithm>
#include <ranges>

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size KeypadSize{750, 390};
constexpr int KeysInRow = 5;
constexpr Vec2 FirstButton{200, 318};
constexpr Vec2 ButtonPitch{175, 0};
constexpr float SmallButtonScale = 0.8F;

} // namespace

CalculatorKeyboardLayerModern::CalculatorKeyboardLayerModern() : ICalculatorKeyboard(KeypadSize) {
    const StringMgr& texts = *StringMgr::getInstance();
    addButton(texts.getTextOfCalculateSudoku(), "btn-hint.png", _solveCallback);
    addButton(texts.getTextOfClear(), "btn-clear.png", _clearCallback);
    addButton(texts.getTextOfUndo(), "btn-undo.png", _undoCallback);
    addKeys();
}

void CalculatorKeyboardLayerModern::addButton(const std::string& caption, const std::string& icon,
                                              const NodeCallback& callback) {
    Button* button = ModernUIBase::createToolButton(caption, icon);
    addChild(button);
    // The list's size before the push is the new button's place, so the three stand at x = 200,
    // 375 and 550.
    button->setPosition(FirstButton + ButtonPitch * static_cast<float>(_buttons.size()));
    // The callback is captured by reference, so one that is assigned after construction still
    // runs. The argument must therefore be a member that lives as long as the button, not a
    // temporary.
    button->setClickCallback([this, &callback](Node*) { notify(callback, this); });
    _buttons.push_back(button);
}

void CalculatorKeyboardLayerModern::addKeys() {
    for (int place = 0; place < 2 * KeysInRow; ++place) {
        auto* key = add<KeyItemModern>();
        key->setKey(KeyCode::digitOf(place + 1)); // The tenth key erases.
        // Places 0 to 4 take row 1 and 5 to 9 row 0; place 7, for example, lands in column 2 of
        // row 0.
        key->setPosition(key->getContentSize().at({place % KeysInRow, place < KeysInRow ? 1 : 0}));
        key->setKeyEnable(true);
        key->setClickCallback([this](Node* clicked) { onKeyClick(clicked); });
        _keys.push_back(key);
    }
}

void CalculatorKeyboardLayerModern::onKeyClick(Node* key) {
    if (const auto found = std::ranges::find(_keys, key); found != _keys.end())
        notify(_keyCallback, *found, KeyCode::Number + (*found)->getKey());
}

void CalculatorKeyboardLayerModern::enableKeyboard(bool enable) {
    for (IKeyItem* key : _keys)
        key->setKeyEnable(enable);
}

void CalculatorKeyboardLayerModern::setKeyNumCount(int key, int count) {
    // Digit n sits at index n - 1. The upper limit also keeps the erase key from getting a count.
    if (key >= 1 && key <= GridSize)
        _keys[key - 1]->setNumberCount(count);
}

void CalculatorKeyboardLayerModern::setMaxKeyNumCount(int count) {
    for (IKeyItem* key : _keys | std::views::take(GridSize))
        key->setMaxNumCount(count);
}

void CalculatorKeyboardLayerModern::setSmaillIcon() {
    for (Node* button : _buttons)
        button->setScale(SmallButtonScale);
}

} // namespace tilvaro
