#pragma once

#include "SudokuUI/Controls/ISudokuKeyboard.h"

namespace tilvaro {

/// The working of every keypad: one panel of keys for each `KeyboardType`, of which one is shown.
/// A look derives from it and only makes and places the keys.
class PanelKeyboard : public ISudokuKeyboard {
public:
    /// The key that sends this `KeyCode`; null when there is none.
    IKeyItem* getKeyItem(int code) const;

    /// Never enables the hidden panel.
    void enableKeyboard(bool enable) override;
    void enableKeyboard(KeyboardType panel, bool enable);
    void setKeyboardType(KeyboardType type) override;
    void setKeyNumCount(int key, int count) override;
    void setMaxKeyNumCount(int count) override;

    // Keys are not enabled or selected one by one.
    void enableKey(int /*key*/) override {}
    void selectKey(int /*key*/) override {}
    bool isKeyEnable(int /*key*/) const override { return true; }
    bool isKeySelected(int /*key*/) const override { return true; }

protected:
    /// Starts with the panel that the player's setting names.
    explicit PanelKeyboard(engine::Size size);

    /// Puts a key on the panel that its `KeyCode` belongs to, gives it its digit and wires it.
    void addKey(IKeyItem* key, int code, engine::Vec2 position);

    void updateKeyboardMode() override;

private:
    struct Key {
        IKeyItem* item;
        int code;

        KeyboardType panel() const;
        bool showsCount() const;
    };

    void onKeyClick(const engine::Node* item);
    void wireHighlighting(const Key& key);
    void showPanel();

    std::vector<Key> _keys;
    engine::Node* _singlePanel;
    engine::Node* _doublePanel;
    KeyboardType _type;
};

} // namespace tilvaro
