/*
 * Builds the look of the four paper tool buttons and defines the factories through which they are
 * created. Each constructor hands its caption, icon and lift to ToolFacePaper, which adds a
 * caption layer and a clipping pocket to the button. Presses then reach ToolFacePaper::press
 * through ToolButtonPaper and move the icon between two places. The hint button puts its count on
 * the caption layer as well, and hides it while it is pressed.
 */
#include "PaperUI/SudokuUI/Controls/ToolButtonsPaper.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"
#include "PaperUI/Resources/TextureMgrPaper.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Color CaptionColor{115, 115, 115};
constexpr float CaptionSize = 24;
constexpr float CaptionY = 20;
// Twice CaptionY high, since the caption is placed at CaptionY and has as much room above that
// line as below it.
constexpr Size CaptionRoom{IXToolButton::ButtonSize.width, 2 * CaptionY};
constexpr float PressedScale = 1.1F;
constexpr Vec2 PressedRise{0, 8};

constexpr Vec2 BadgePlace{0.7F, 0.88F};
constexpr float CountSize = 21;

} // namespace

ToolFacePaper::ToolFacePaper(Node& button, const std::string& caption, const std::string& icon, float lift)
    : _captionLayer(button.add<ColorLayer>(colors::Transparent, IXToolButton::ButtonSize)) {
    auto* label = _captionLayer->add<Label>(caption, "", CaptionSize);
    label->setTextColor(CaptionColor);
    label->fitInto(CaptionRoom);
    label->setPosition({IXToolButton::ButtonSize.width / 2, CaptionY});

    // What lies below the pocket's edge is cut off, as if it stood in the pocket.
    auto* pocket = button.add<Panel>(IXToolButton::ButtonSize);
    pocket->setClipping(true);
    pocket->setPosition({0, ToolFacePaper::PocketY});
    _icon = pocket->add<Sprite>(TextureMgrPaper::getInstance()->getTexture(icon));
    // Half the picture's height sets its foot on the pocket's edge, and a negative lift sinks it.
    // A picture 100 high with a lift of -19 is centred at 31, so its lowest 19 units are clipped.
    _iconPos = {IXToolButton::ButtonSize.width / 2, _icon->getContentSize().height / 2 + lift};
    // Puts the icon in its resting place, so _iconPos must be set by now.
    press(false);
}

// Both states are worked out from _iconPos and not from where the icon is now, so repeated presses
// or releases do not add up.
void ToolFacePaper::press(bool pressed) {
    _icon->setScale(pressed ? PressedScale : 1);
    _icon->setPosition(pressed ? _iconPos + PressedRise : _iconPos);
}

UndoButtonPaper::UndoButtonPaper()
    : ToolButtonPaper(StringMgr::getInstance()->getTextOfUndo(), "UI/paper/icon-undo.png", -19) {}

EraseButtonPaper::EraseButtonPaper()
    : ToolButtonPaper(StringMgr::getInstance()->getTextOfErase(), "UI/paper/icon-erase.png", -8) {}

KeyboardButtonPaper::KeyboardButtonPaper()
    : ToolButtonPaper(StringMgr::getInstance()->getTextOfChangeKeyboard(), "UI/paper/icon-keyboard.png", -6) {}

void KeyboardButtonPaper::onTapped() {
    playClickSound();
    ToolButtonPaper::onTapped();
}

// The base class has already built _face when the badge and the label are added to its caption
// layer.
HintButtonPaper::HintButtonPaper()
    : ToolButtonPaper(StringMgr::getInstance()->getTextOfHint(), "UI/paper/icon-hint.png", -6),
      _countBadge(_face.captionLayer().add<Sprite>("UI/paper/icon-round.png")),
      _countLabel(_face.captionLayer().add<Label>("0", "", CountSize)) {
    // The badge lies over the icon.
    _face.captionLayer().setZOrder(1);
    _countBadge->setPosition(ButtonSize.at(BadgePlace));
    _countLabel->setPosition(_countBadge->getPosition());
    // Replaces the "0" with the count of a default budget until showHints is called with the
    // game's own.
    showHints(HintBudget());
}

void HintButtonPaper::showHints(const HintBudget& hints) {
    _countLabel->setText(std::to_string(hints.getHintCount()));
}

void HintButtonPaper::showBadge(bool show) {
    _countBadge->setVisible(show);
    _countLabel->setVisible(show);
}

// The base call moves the icon, which this override would otherwise suppress. The badge is not
// part of the icon and would stay behind as it rises, so it is hidden until the release.
void HintButtonPaper::onButtonPressed() {
    ToolButtonPaper::onButtonPressed();
    showBadge(false);
}

void HintButtonPaper::onButtonReleased() {
    ToolButtonPaper::onButtonReleased();
    showBadge(true);
}

// The interface declares this factory and the paper look defines it, so callers get a
// HintButtonPaper without naming it. The three factories below work the same way.
IXHintButton* IXHintButton::createButton() {
    return make<HintButtonPaper>();
}

IXUndoButton* IXUndoButton::createButton() {
    return make<UndoButtonPaper>();
}

IXKeyboardButton* IXKeyboardButton::createButton() {
    return make<KeyboardButtonPaper>();
}

IXEraseButton* IXEraseButton::createButton() {
    return make<EraseButtonPaper>();
}

} // namespace tilvaro
