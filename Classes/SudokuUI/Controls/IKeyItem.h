#pragma once

#include "Toolkit/TouchLayer.h"

#include <utility>

namespace tilvaro {

/// What the keys of a keypad do, which follows from the selected cell.
enum class KEYBOARD_MODE {
    Input = 0,  ///< The cell is the player's: keys enter numbers and notes.
    Select = 1, ///< There is nothing to change: keys pick the digit to highlight.
};

/// One key of a keypad, in any look.
class IKeyItem : public TouchLayer {
public:
    using DigitCallback = std::function<void(int digit)>;
    using PhaseCallback = std::function<void(engine::Node* key, engine::TouchPhase, const engine::Touch&)>;

    int getKey() const { return _key; }
    virtual void setKey(int key) { _key = key; }

    bool isKeyEnable() const { return _enabled; }
    /// Returns the previous state.
    virtual bool setKeyEnable(bool enable) { return std::exchange(_enabled, enable); }

    bool isKeySelected() const { return _selected; }
    /// Returns the previous state.
    virtual bool selectKey(bool select) { return std::exchange(_selected, select); }

    /// How many of the key's digit are still to be placed: 0 shows nothing, and below 0 there are too many.
    void setNumberCount(int count) {
        if (_maxNumCount != 0 && std::exchange(_numCount, count) != count)
            drawCount(count);
    }
    int getMaxNumCount() const { return _maxNumCount; }
    /// A key whose maximum is 0 keeps no count.
    virtual void setMaxNumCount(int count) { _maxNumCount = count; }

    /// Shows that the board has refused the key.
    virtual void shakeItem() {}

    KEYBOARD_MODE getKeyboardMode() const { return _mode; }
    void setKeyboardMode(KEYBOARD_MODE mode) {
        if (std::exchange(_mode, mode) != mode)
            updateKeyboardMode();
    }

    void setClickCallback(engine::NodeCallback callback) { _clickCallback = std::move(callback); }
    /// For keys that report being pressed and let go.
    void setTouchCallback(PhaseCallback callback) { _touchCallback = std::move(callback); }
    void setSelectNumberCallback(DigitCallback callback) { _selectNumberCallback = std::move(callback); }
    void setSelectNoteCallback(DigitCallback callback) { _selectNoteCallback = std::move(callback); }
    void setSelectNumberAndNoteCallback(DigitCallback callback) { _selectNumberAndNoteCallback = std::move(callback); }

protected:
    virtual void updateKeyboardMode() {}
    /// The count has changed, on a key that keeps one.
    virtual void drawCount(int /*count*/) {}

    engine::NodeCallback _clickCallback;
    PhaseCallback _touchCallback;
    DigitCallback _selectNumberCallback;
    DigitCallback _selectNoteCallback;
    DigitCallback _selectNumberAndNoteCallback;

private:
    int _key = 0;
    int _maxNumCount = 9;
    int _numCount = 0;
    KEYBOARD_MODE _mode = KEYBOARD_MODE::Input;
    bool _enabled = false;
    bool _selected = false;
};

} // namespace tilvaro
