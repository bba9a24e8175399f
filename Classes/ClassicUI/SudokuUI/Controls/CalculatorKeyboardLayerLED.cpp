/*
 * Builds the calculator keypad for seven-segment digits and the bar keys it needs. The lower panel
 * holds ten digit keys; the upper one holds seven bar keys with the text buttons over them. Both
 * kinds of key report through the same key callback, but with different code bases, so that the
 * receiver can tell a whole digit from a single bar. Enabling and counting reach the digit keys
 * alone.
 */
#include "ClassicUI/SudokuUI/Controls/CalculatorKeyboardLayerLED.h"

#include "ClassicUI/SudokuUI/Controls/SudokuKeyboardLED.h"
#include "ClassicUI/Widgets/ButtonEx.h"
#include "Core/Looks/ThemeMgr.h"
#include "SudokuUI/KeyCode.h"
#include "SudokuUI/SudokuLED/LEDNumberItem.h"
#include "Toolkit/Callback.h"

#include <algorithm>

namespace tilvaro {

using namespace engine;

namespace {

constexpr float FigureScale = 0.7F;
// Equals the gap that wideKeyCorner leaves, (640 - 5 * 120) / 6, so the outer bar keys line up
// with the outer edges of the digit keys.
constexpr float Margin = 20.F / 3;
constexpr float PanelHeight = 160;

/// Seven bar keys across the panel, with equal gaps between the margins.
constexpr float BarPitch =
    (CalculatorKeyboardLayerLED::KeypadSize.width - 2 * Margin - 7 * LEDElemItem::KeySize.width) / 6 +
    LEDElemItem::KeySize.width;

/// Over the bar keys.
constexpr float ButtonY = 78;

} // namespace

LEDElemItem::LEDElemItem() {
    setContentSize(KeySize);
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    _face = ButtonEx::create(KeySize, theme.getColorOfKeyItemBase(), theme.getColorOfKeyItemFrame());
    _face->_bVibrate = true;
    // The face takes the touch, but the callback is given this key, because onElemKeyClick
    // searches for the key and not for its face.
    _face->_clickCallback = [this](Node*) { notify(_clickCallback, this); };
    addChild(_face);

    auto* eight = add<LEDNumberItem>();
    eight->setNumber(8);
    eight->setColor(theme.getColorOfLEDNumberBase());
    _bar = add<LEDNumberItem>();
    _bar->setColor(ThemeMgr::getInstance()->addDefaultColor(120));
    // Both figures share one scale and centre, so the lit bar covers the same bar of the 8.
    for (LEDNumberItem* figure : {eight, _bar}) {
        figure->setScale(FigureScale);
        figure->setPosition(KeySize.center());
    }
    setKeyEnable(true);
}

// Bar n is bit n - 1: key 1 gives 1 and key 7 gives 64. The key must be at least 1, as 0 would
// shift by a negative amount.
void LEDElemItem::setKey(int key) {
    IKeyItem::setKey(key);
    _bar->setNumberBits(static_cast<std::uint8_t>(1U << (key - 1)));
}

CalculatorKeyboardLayerLED::CalculatorKeyboardLayerLED() {
    // On the page's own ground, in either mode.
    auto* upper = add<Node>();
    upper->setContentSize({KeypadSize.width, PanelHeight});
    upper->setPosition({0, PanelHeight});
    addButtons(*upper, ButtonY);
    auto* lower = add<Node>();
    lower->setContentSize({KeypadSize.width, PanelHeight});
    addDigitKeys(*lower);
    addBarKeys(*upper);
}

void CalculatorKeyboardLayerLED::addDigitKeys(Node& panel) {
    // As on the one-panel keypad of a game.
    for (int place = 0; place < std::ssize(_digits); ++place) {
        KeyItemLED* key = KeyItemLED::create();
        key->setKey(wideKeyDigit(place));
        key->setKeyEnable(true);
        key->setPosition(wideKeyCorner(place));
        key->setClickCallback([this](Node* clicked) { onKeyClick(clicked); });
        panel.addChild(key);
        _digits[place] = key;
    }
}

void CalculatorKeyboardLayerLED::addBarKeys(Node& panel) {
    for (int index = 0; index < std::ssize(_bars); ++index) {
        LEDElemItem* key = LEDElemItem::create();
        key->setKey(index + 1);
        // The pitch is about 92.8, so the seventh key starts at 563.3 and ends at 633.3, which
        // leaves the same margin on the right as on the left.
        key->setPosition({Margin + static_cast<float>(index) * BarPitch, 0});
        key->setClickCallback([this](Node* clicked) { onElemKeyClick(clicked); });
        panel.addChild(key);
        _bars[index] = key;
    }
}

// The tenth key has digit 0 and sends the bare KeyCode::LEDDigit.
void CalculatorKeyboardLayerLED::onKeyClick(Node* key) {
    const auto found = std::ranges::find(_digits, key);
    if (found != _digits.end())
        notify(_keyCallback, *found, KeyCode::LEDDigit + (*found)->getKey());
}

void CalculatorKeyboardLayerLED::onElemKeyClick(Node* key) {
    const auto found = std::ranges::find(_bars, key);
    if (found != _bars.end())
        notify(_keyCallback, *found, KeyCode::LEDSegment + (*found)->getKey());
}

void CalculatorKeyboardLayerLED::enableKeyboard(bool enable) {
    for (KeyItemLED* key : _digits)
        key->setKeyEnable(enable);
}

// Digit d stands at index d - 1. The key for 0 stands last and is never given a count, though it
// gets the maximum like the others.
void CalculatorKeyboardLayerLED::setKeyNumCount(int key, int count) {
    if (key >= 1 && key <= 9)
        _digits[key - 1]->setNumberCount(count);
}

void CalculatorKeyboardLayerLED::setMaxKeyNumCount(int count) {
    for (KeyItemLED* key : _digits)
        key->setMaxNumCount(count);
}

} // namespace tilvaro
