/*
 * Keeps the keys of both panels in one list and works out each key's panel and digit from its
 * code. A tap comes back through onKeyClick, which finds the code again by the key's pointer,
 * while highlight requests go through forwarders to the base's callbacks. Both panels stay in
 * place; a change of type swaps which one is visible and enabled.
 */
#include "SudokuUI/Controls/PanelKeyboard.h"

#include "Core/Settings/SettingMgr.h"
#include "SudokuUI/KeyCode.h"
#include "Toolkit/Callback.h"

#include <algorithm>

namespace tilvaro {

using namespace engine;

KeyboardType PanelKeyboard::Key::panel() const {
    return KeyCode::panelOf(code) == KeyCode::Single ? KeyboardType::Single : KeyboardType::Double;
}

// Note keys carry a digit as well but show no count, and neither do keys whose digit is 0.
bool PanelKeyboard::Key::showsCount() const {
    return KeyCode::digitOf(code) != 0 && KeyCode::panelOf(code) != KeyCode::Note;
}

PanelKeyboard::PanelKeyboard(Size size)
    : ISudokuKeyboard(size),
      _singlePanel(add<Node>()),
      _doublePanel(add<Node>()),
      _type(SettingMgr::getInstance()->getKeyboardType()) {
    // Called directly, since setKeyboardType would return early for the type already stored.
    showPanel();
}

void PanelKeyboard::addKey(IKeyItem* key, int code, Vec2 position) {
    // The reference holds only until the next key is added, as the vector may then move its
    // elements, so no callback may keep it.
    const Key& added = _keys.emplace_back(Key{key, code});
    (added.panel() == KeyboardType::Single ? _singlePanel : _doublePanel)->addChild(key);
    key->setPosition(position);
    key->setKey(KeyCode::digitOf(code));
    key->setKeyEnable(added.panel() == _type);
    key->setClickCallback([this](Node* item) { onKeyClick(item); });
    wireHighlighting(added);
}

void PanelKeyboard::onKeyClick(const Node* item) {
    if (const auto key = std::ranges::find(_keys, item, &Key::item); key != _keys.end())
        notify(_keyCallback, key->item, key->code);
}

void PanelKeyboard::wireHighlighting(const Key& key) {
    // On the two-row panel the row decides what is highlighted, whatever the key asks for.
    const auto forwardTo = [&](const DigitCallback& asked) -> DigitCallback {
        // Points at the keypad's own callback member instead of copying it, so
        // setCallbackInterface may be called after the keys are added.
        const DigitCallback* target = &asked;
        // For example, a number key on the two-row panel that asks for notes only still reaches
        // the callback for numbers and notes.
        if (key.panel() == KeyboardType::Double)
            target = KeyCode::panelOf(key.code) == KeyCode::Note ? &_selectNoteCallback : &_selectNumberAndNoteCallback;
        return [target](int digit) { notify(*target, digit); };
    };
    key.item->setSelectNumberCallback(forwardTo(_selectNumberCallback));
    key.item->setSelectNoteCallback(forwardTo(_selectNoteCallback));
    key.item->setSelectNumberAndNoteCallback(forwardTo(_selectNumberAndNoteCallback));
}

IKeyItem* PanelKeyboard::getKeyItem(int code) const {
    const auto found = std::ranges::find(_keys, code, &Key::code);
    return found == _keys.end() ? nullptr : found->item;
}

void PanelKeyboard::enableKeyboard(bool enable) {
    // Visits both panels so that the hidden one is disabled as well: with Single shown, enabling
    // passes true to Single and false to Double.
    for (const KeyboardType panel : {KeyboardType::Single, KeyboardType::Double})
        enableKeyboard(panel, enable && panel == _type);
}

void PanelKeyboard::enableKeyboard(KeyboardType panel, bool enable) {
    for (const Key& key : _keys)
        if (key.panel() == panel)
            key.item->setKeyEnable(enable);
}

void PanelKeyboard::setKeyboardType(KeyboardType type) {
    if (std::exchange(_type, type) == type)
        return;
    showPanel();
    // Disables the old panel's keys and enables the new one's, even if the whole keypad was
    // disabled before.
    enableKeyboard(true);
}

void PanelKeyboard::showPanel() {
    _singlePanel->setVisible(_type == KeyboardType::Single);
    _doublePanel->setVisible(_type == KeyboardType::Double);
}

void PanelKeyboard::setKeyNumCount(int key, int count) {
    // Does not stop at the first match: a digit may have a key on each panel, and the hidden one
    // must be up to date when it is shown.
    for (const Key& candidate : _keys)
        if (candidate.showsCount() && KeyCode::digitOf(candidate.code) == key)
            candidate.item->setNumberCount(count);
}

// Goes before the counts when the maximum was 0, because a key with that maximum drops the counts
// it is given.
void PanelKeyboard::setMaxKeyNumCount(int count) {
    for (const Key& key : _keys)
        if (key.showsCount())
            key.item->setMaxNumCount(count);
}

void PanelKeyboard::updateKeyboardMode() {
    for (const Key& key : _keys)
        key.item->setKeyboardMode(getKeyboardMode());
}

} // namespace tilvaro
