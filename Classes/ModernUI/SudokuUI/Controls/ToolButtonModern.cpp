/*
 * Builds the toolbar's buttons from a caption, a tile and an icon, and adds what the keypad and
 * hint buttons show beyond that. The base constructor does the layout, and derived classes change
 * only the icon or add nodes over it. The keypad icon is read from the settings, while the hint
 * display is pushed in through show.
 */
#include "ModernUI/SudokuUI/Controls/ToolButtonModern.h"

#include "Core/Looks/ColorMgrModern.h"
#include "Core/Settings/SettingMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float CaptionFontSize = 28;
constexpr float CaptionY = 20;
// The caption is centred at CaptionY, so twice that height lets it reach down to the button's
// lower edge and no further.
constexpr Size CaptionRoom{ToolButtonModern::ButtonSize.width, 2 * CaptionY};
constexpr float CountFontSize = 18;
constexpr Vec2 CountPlace{0.85, 0.88};
constexpr const char* HintIcon = "btn-hint.png";

const char* keyboardIcon() {
    const bool single = SettingMgr::getInstance()->getKeyboardType() == KeyboardType::Single;
    return single ? "btn-keyboard.png" : "btn-keyboard2.png";
}

} // namespace

ToolButtonModern::ToolButtonModern(const std::string& caption, const std::string& iconPicture) {
    setContentSize(ButtonSize);
    setAnchor(anchor::Center);

    auto* label = add<Label>(caption, "", CaptionFontSize);
    label->setTextColor(ColorMgrModern::Given);
    label->fitInto(CaptionRoom);
    label->setPosition({ButtonSize.width / 2, CaptionY});

    auto* tile = add<Sprite>("btn-base-6.png");
    tile->setColor(ColorMgrModern::Given);
    // Puts the tile's top edge on the button's top edge, whatever the height of its picture.
    tile->setPosition({ButtonSize.width / 2, ButtonSize.height - tile->getContentSize().height / 2});

    _icon = add<Sprite>(iconPicture);
    _icon->setColor(ColorMgrModern::KeyLabel);
    _icon->setPosition(tile->getPosition());

    // Only the icon fades under the finger; the tile and the caption keep their opacity.
    fadeWhilePressed(*this, *_icon);
    setTouchEnabled(true);
}

void ToolButtonModern::enableTouch(bool enable) {
    setTouchEnabled(enable);
    // A button that has stopped listening is not told when the finger lifts.
    if (!enable)
        _icon->setOpacity(255);
}

UndoButtonModern::UndoButtonModern() : ToolButtonModern(StringMgr::getInstance()->getTextOfUndo(), "btn-undo.png") {}

EraseButtonModern::EraseButtonModern()
    : ToolButtonModern(StringMgr::getInstance()->getTextOfErase(), "btn-erase2.png") {}

KeyboardButtonModern::KeyboardButtonModern()
    : ToolButtonModern(StringMgr::getInstance()->getTextOfChangeKeyboard(), keyboardIcon()) {}

// Reads the setting afresh, so it must be called after the setting has changed.
void KeyboardButtonModern::updateIcon() {
    _icon->setTexture(keyboardIcon());
}

HintButtonModern::HintButtonModern()
    : ToolButtonModern(StringMgr::getInstance()->getTextOfHint(), HintIcon),
      _refill(add<Node>()),
      _count(add<Label>("", "", CountFontSize)) {
    // The green copy of the icon keeps its full size and place; this node clips it, so changing
    // the node's height alone makes the green rise.
    _refill->setClipping(true);
    // Starting at the icon's lower left corner makes the green copy cover the icon exactly.
    _refill->setPosition(_icon->getBoundingBox().origin);
    auto* green = _refill->add<Sprite>(HintIcon);
    green->setColor(ColorMgrModern::Hint);
    green->setPosition(_icon->getContentSize().center());

    // At the tile's upper right.
    const Size tile{TileWidth, ButtonSize.height};
    // The tile is centred in the wider button, so it starts at (168 - 88) / 2 = 40. The count then
    // lands at (114.8, 126.72).
    _count->setPosition(Vec2{(ButtonSize.width - TileWidth) / 2, 0} + tile.at(CountPlace));
    // Puts the button in a defined state until the first real budget arrives.
    show(HintBudget());
}

void HintButtonModern::show(const HintBudget& hints) {
    const Size icon = _icon->getContentSize();
    _refill->setVisible(!hints.isFull());
    // A refill share of 0.25 shows the lowest quarter of the icon in green. With a full stock the
    // green is hidden altogether.
    _refill->setContentSize({icon.width, icon.height * hints.getRefillShare()});
    _count->setText(std::to_string(hints.getHintCount()));
}

} // namespace tilvaro
