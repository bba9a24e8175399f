/*
 * Builds the classic calculator's keypad from two stacked panels, with three text buttons above
 * and ten wide keys below. The constructor fills both panels and keeps pointers to what it adds,
 * and the later calls work through these pointers. A tap on a key passes through onKeyClick, which
 * turns the key into a number code for the key callback, while a text button calls its own
 * callback directly. The place of a key in the array decides its digit, and the count setters rely
 * on that order.
 */
#include "ClassicUI/SudokuUI/Controls/CalculatorKeyboardLayer.h"

#include "ClassicUI/SudokuUI/Controls/SudokuKeyboard.h"
#include "ClassicUI/Widgets/ClassicStyle.h"
#include "ClassicUI/Widgets/CommonButton.h"
#include "Core/Grid/Cell.h"
#include "Core/Looks/ThemeMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Layer.h"
#include "SudokuUI/KeyCode.h"
#include "Toolkit/Callback.h"

#include <algorithm>

namespace tilvaro {

using namespace engine;

namespace {

// Half of the keypad's height of 320, so the two panels fill it. The two rows placed by
// wideKeyCorner also fit this height.
constexpr float PanelHeight = 160;
constexpr double PressedShade = 0.75;

} // namespace

CalculatorKeyboardLayer::CalculatorKeyboardLayer() : ICalculatorKeyboard(KeypadSize) {
    auto* buttons = add<Node>();
    buttons->setContentSize({KeypadSize.width, PanelHeight});
    buttons->setPosition({0, PanelHeight});
    addButtons(*buttons);

    auto* keys = add<Node>();
    keys->setContentSize({KeypadSize.width, PanelHeight});
    addKeys(*keys);
}

void CalculatorKeyboardLayer::addButtons(Node& panel) {
    const StringMgr& texts = *StringMgr::getInstance();
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    const std::array<std::pair<const std::string*, const NodeCallback*>, 3> buttons{
        {{&texts.getTextOfCalculateSudoku(), &_solveCallback},
         {&texts.getTextOfClear(), &_clearCallback},
         {&texts.getTextOfUndo(), &_undoCallback}}};
    // Four equal gaps surround three buttons: (640 - 3 * 180) / 4 = 25, so the buttons start at x
    // 25, 230 and 435.
    const float gap = (KeypadSize.width - 3 * ButtonSize.width) / 4;
    for (std::size_t place = 0; place < buttons.size(); ++place) {
        const auto [text, callback] = buttons[place];
        CommonButton* button =
            CommonButton::create(*text, ButtonSize, theme.getColorOfCommonText(), theme.getColorOfBackground(),
                                 theme.getColorOfCommonText(), classic::accentColor());
        // The calculator answers each with a sound of its own.
        button->_bPlaySound = false;
        // Captures the address of the callback member and reads it at the click, so a callback set
        // after construction is still the one called.
        button->_clickCallback = [this, callback](Node*) { notify(*callback, this); };
        button->setPosition(
            {gap + (ButtonSize.width + gap) * static_cast<float>(place), (PanelHeight - ButtonSize.height) / 2});
        panel.addChild(button);
        // solveButton, clearButton and undoButton read places 0, 1 and 2, so the order of the
        // table above must stay.
        _buttons[place] = button;
    }
}

void CalculatorKeyboardLayer::addKeys(Node& panel) {
    // As on the one-panel keypad of a game.
    for (int place = 0; place < static_cast<int>(_keys.size()); ++place) {
        KeyItem* key = KeyItem::create();
        key->setKey(wideKeyDigit(place));
        key->setPosition(wideKeyCorner(place));
        key->setKeyEnable(true);
        key->setClickCallback([this](Node* clicked) { onKeyClick(clicked); });
        panel.addChild(key);
        _keys[static_cast<std::size_t>(place)] = key;
    }
}

// Looks the node up among the keys, and a node that is not one of them sends nothing. The erasing
// key has digit 0 and so sends the bare KeyCode::Number.
void CalculatorKeyboardLayer::onKeyClick(Node* key) {
    if (const auto* found = std::ranges::find(_keys, key); found != _keys.end())
        notify(_keyCallback, *found, KeyCode::Number + (*found)->getKey());
}

void CalculatorKeyboardLayer::enableKeyboard(bool enable) {
    for (KeyItem* key : _keys)
        key->setKeyEnable(enable);
}

// Digit d stands at index d - 1. A key of 0, the erasing one, fails the range check and gets no
// marks.
void CalculatorKeyboardLayer::setKeyNumCount(int key, int count) {
    if (key >= 1 && key <= GridSize)
        _keys[static_cast<std::size_t>(key - 1)]->setNumberCount(count);
}

void CalculatorKeyboardLayer::setMaxKeyNumCount(int count) {
    for (int digit = 1; digit <= GridSize; ++digit)
        _keys[static_cast<std::size_t>(digit - 1)]->setMaxNumCount(count);
}

// Changes only the text and colours of the solve button. Its click still goes to the solve
// callback, so the receiver must itself know whether to solve or to play.
bool CalculatorKeyboardLayer::offerToPlay(bool offer) {
    const StringMgr& texts = *StringMgr::getInstance();
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    const Color accent = classic::accentColor();
    solveButton().setString(offer ? texts.getTextOfStartGame() : texts.getTextOfCalculateSudoku());
    // The offer is filled in the accent colour, as the one thing to do next.
    if (offer)
        solveButton().updateAppearance(colors::White, accent, accent, classic::dimmed(accent, PressedShade));
    else
        solveButton().updateAppearance(theme.getColorOfCommonText(), theme.getColorOfBackground(),
                                       theme.getColorOfCommonText(), accent);
    return true;
}

} // namespace tilvaro
