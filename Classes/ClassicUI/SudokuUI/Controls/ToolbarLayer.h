#pragma once

#include "Engine/Widgets/Widget.h"
#include "SudokuUI/Controls/HintBudget.h"
#include "SudokuUI/Controls/IToolbarLayer.h"

#include <array>

namespace engine {
class DrawNode;
class Label;
class Layer;
class Sprite;
} // namespace engine

namespace tilvaro {

/// A button of the classic toolbar: an icon over a caption, placed by its centre. While it is held it rises, takes
/// its highlight colour and plays a small animation of its own.
class ToolButton : public engine::Widget {
public:
    static constexpr engine::Size ButtonSize{120, 120};

    void enableTouch(bool enable) { setTouchEnabled(enable); }
    bool isShowingPressed() const { return _showsPressed; }

protected:
    ToolButton(const std::string& caption, float restingScale);

    engine::Layer& panel() const { return *_panel; }
    engine::Label& caption() const { return *_caption; }
    static engine::Color toolColor();

    /// Back to the resting look, from whatever the pressed one was doing.
    virtual void showRest();
    /// The pressed look and its animation, from the resting one.
    virtual void showPressed() = 0;

    void onStateChanged() override;

private:
    engine::Layer* _panel;
    engine::Label* _caption;
    float _restingScale;
    bool _showsPressed = false;
};

/// Shows the hints in stock as three marks under a pen, and fills the pen as the next one is earned.
class HintButton : public ToolButton {
public:
    static HintButton* create() { return engine::make<HintButton>(); }
    HintButton();

    void show(const HintBudget& hints);

protected:
    void showRest() override;
    void showPressed() override;

private:
    engine::Color _highlight;
    engine::Sprite* _pen;
    engine::Sprite* _inkedPen;
    engine::Node* _fill;
    engine::Sprite* _line;
    std::array<engine::Sprite*, HintBudget::MaxHints> _marks{};
};

/// Its arrow turns back while it is held.
class UndoButton : public ToolButton {
public:
    static UndoButton* create() { return engine::make<UndoButton>(); }
    UndoButton();

protected:
    void showRest() override;
    void showPressed() override;

private:
    engine::Sprite* _icon;
};

/// Switches the keypad. While it is held, one key after another of its keyboard lights up.
class KeyboardButton : public ToolButton {
public:
    static KeyboardButton* create() { return engine::make<KeyboardButton>(); }
    KeyboardButton();

    /// The keys of the pictured keyboard, in the button's points; the picture frames each of them.
    static const std::array<engine::Rect, 10>& keys();

protected:
    void showRest() override;
    void showPressed() override;

private:
    void lightKey(std::size_t key);

    engine::DrawNode* _keys;
    engine::DrawNode* _lit;
};

/// The classic toolbar: hint, keypad switch and undo, spread over the screen's width. It has no erase button.
class ToolbarLayer : public IToolbarLayer {
public:
    static constexpr float Height = 120;

    static ToolbarLayer* create() { return engine::make<ToolbarLayer>(); }
    ToolbarLayer();

    void enableTouch(bool enable) override;

    void showHints(const HintBudget& hints) override { _hintButton->show(hints); }

    HintButton& hintButton() const { return *_hintButton; }
    KeyboardButton& keyboardButton() const { return *_keyboardButton; }
    UndoButton& undoButton() const { return *_undoButton; }

private:
    HintButton* _hintButton;
    KeyboardButton* _keyboardButton;
    UndoButton* _undoButton;
};

} // namespace tilvaro
