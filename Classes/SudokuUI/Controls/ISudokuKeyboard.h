#pragma once

#include "Core/Names.h"
#include "SudokuUI/Controls/IKeyItem.h"

namespace tilvaro {

/// The keypad under the board, in any look.
class ISudokuKeyboard : public engine::Layer {
public:
    /// Is told the key that was tapped and its `KeyCode`.
    using KeyCallback = std::function<void(IKeyItem* key, int code)>;
    using DigitCallback = IKeyItem::DigitCallback;

    /// The size of the keypad that was made last.
    static inline float _keyboardWidth = 640;
    static inline float _keyboardHeight = 160;

    /// The look's keypad for that type; null if there is none.
    static ISudokuKeyboard* createKeyboard(Look look, SudokuType type);

    /// The most that a key's count can be on a board of that type. Nothing for a type that has no keypad.
    static std::optional<int> getMaxKeyNumCount(SudokuType type);

    virtual void enableKeyboard(bool enable) = 0;
    virtual void enableKey(int key) = 0;
    virtual void selectKey(int key) = 0;
    virtual bool isKeyEnable(int key) const = 0;
    virtual bool isKeySelected(int key) const = 0;
    virtual void setKeyNumCount(int key, int count) = 0;
    virtual void setKeyboardType(KeyboardType type) = 0;
    virtual void setMaxKeyNumCount(int count) = 0;

    /// The last three are requests to highlight a digit: among the numbers, among the notes, or both.
    void setCallbackInterface(KeyCallback key, DigitCallback selectNumber, DigitCallback selectNote,
                              DigitCallback selectNumberAndNote);

    KEYBOARD_MODE getKeyboardMode() const { return _mode; }
    void setKeyboardMode(KEYBOARD_MODE mode);

protected:
    explicit ISudokuKeyboard(engine::Size size);

    virtual void updateKeyboardMode() = 0;

    KeyCallback _keyCallback;
    DigitCallback _selectNumberCallback;
    DigitCallback _selectNoteCallback;
    DigitCallback _selectNumberAndNoteCallback;

private:
    KEYBOARD_MODE _mode = KEYBOARD_MODE::Input;
};

} // namespace tilvaro
