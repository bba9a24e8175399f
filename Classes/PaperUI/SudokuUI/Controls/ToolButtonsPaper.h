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

/// Holds the game's stock of hints, and shows it on a round badge.
class HintButtonPaper : public ToolButtonPaper<IXHintButton> {
public:
    HintButtonPaper();

    int getHintCount() const override { return _budget.getHintCount(); }
    void setHintCount(int count) override { _budget.setHintCount(count); }
    int getTimeCount() const override { return _budget.getTimeCount(); }
    void setTimeCount(int seconds) override { _budget.setTimeCount(seconds); }

    const engine::Label& countLabel() const { return *_countLabel; }

protected:
    void onButtonPressed() override;
    void onButtonReleased() override;

private:
    void showBadge(bool show);

    HintBudget _budget;
    engine::Sprite* _countBadge;
    engine::Label* _countLabel;
};

} // namespace tilvaro
