#pragma once

#include "PaperUI/SudokuUI/Controls/IXToolButtons.h"
#include "SudokuUI/Controls/HintBudget.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace tilvaro {

/// The look that the four paper tool buttons share: a pencilled icon standing in a pocket above its caption, which
/// rises and grows while the button is pressed.
class ToolFacePaper {
public:
    /// Where the pocket begins, from the button's foot.
    static constexpr float PocketY = 53;

    /// `lift` moves the icon's foot from the pocket's edge.
    ToolFacePaper(engine::Node& button, const std::string& caption, const std::string& icon, float lift);

    void press(bool pressed);
    engine::Node& captionLayer() const { return *_captionLayer; }
    const engine::Sprite& icon() const { return *_icon; }

private:
    engine::Node* _captionLayer;
    engine::Sprite* _icon;
    engine::Vec2 _iconPos;
};

/// Passes the face of a paper tool button the presses of its base.
template <class Base>
class ToolButtonPaper : public Base {
public:
    ToolButtonPaper(const std::string& caption, const std::string& icon, float lift)
        : _face(*this, caption, icon, lift) {}

    const ToolFacePaper& face() const { return _face; }

protected:
    void onButtonPressed() override { _face.press(true); }
    void onButtonReleased() override { _face.press(false); }

    ToolFacePaper _face;
};

class UndoButtonPaper : public ToolButtonPaper<IXUndoButton> {
public:
    UndoButtonPaper();
};

class EraseButtonPaper : public ToolButtonPaper<IXEraseButton> {
public:
    EraseButtonPaper();
};

/// Clicks as it is tapped, unlike the other three, whose sounds the game chooses.
class KeyboardButtonPaper : public ToolButtonPaper<IXKeyboardButton> {
public:
    KeyboardButtonPaper();

protected:
    void onTapped() override;
};

/// Shows the game's stock of hints on a round badge.
class HintButtonPaper : public ToolButtonPaper<IXHintButton> {
public:
    HintButtonPaper();

    void showHints(const HintBudget& hints) override;

    const engine::Label& countLabel() const { return *_countLabel; }

protected:
    void onButtonPressed() override;
    void onButtonReleased() override;

private:
    void showBadge(bool show);

    engine::Sprite* _countBadge;
    engine::Label* _countLabel;
};

} // namespace tilvaro
