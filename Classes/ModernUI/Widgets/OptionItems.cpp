/*
 * Builds three kinds of selectable item on one base, which owns the mark picture and sets size and
 * touch area. The mark's visibility is the only record of the selection, so drawing and state
 * can't disagree. Each kind then adds its frame or icon and has the base line it up with the mark.
 */
#include "ModernUI/Widgets/OptionItems.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "ModernUI/Widgets/MenuRows.h"
#include "ModernUI/Widgets/Style.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size BoxSize{80, 80};
constexpr const char* FramePicture = "option-frame.png";
constexpr const char* CheckPicture = "option-select.png";
// The base constructor adds the mark before a frame joins it, so the frame needs a lower order to
// stay beneath.
constexpr int BehindMark = -1;

Label* addCaption(Node& item, const std::string& text, float left) {
    Label* caption = style::addText(item, text, 32, style::Ink, {left, item.getContentSize().height / 2});
    caption->setAnchor(anchor::Left);
    return caption;
}

} // namespace

MarkedOptionItem::MarkedOptionItem(const std::string& markPicture, Size touchSize) : _mark(add<Sprite>(markPicture)) {
    _mark->setVisible(false);
    Node::setContentSize(touchSize);
    setTouchRect({{}, touchSize});
    enableTouch(true, true);
}

void MarkedOptionItem::placeMark(Node& companion, Vec2 position, float scale) {
    for (Node* node : {_mark, &companion}) {
        node->setPosition(position);
        node->setScale(scale);
    }
}

OptionItemModern::OptionItemModern(const std::string& text) : MarkedOptionItem(CheckPicture, BoxSize) {
    constexpr float Gap = 20;

    auto* frame = add<Sprite>(FramePicture);
    frame->setZOrder(BehindMark);
    placeMark(*frame, BoxSize.center());

    float width = frame->getContentSize().width;
    if (!text.empty())
        width += Gap + addCaption(*this, text, width + Gap)->getTextSize().width;
    // Widens only the content size, which the group uses to centre the item. A frame 80 wide with
    // a text of 100 gives 80 + 20 + 100 = 200.
    Node::setContentSize({width, BoxSize.height});
}

OptionItemModern2::OptionItemModern2(const std::string& selection, const std::string& icon)
    : MarkedOptionItem(selection, BoxSize), _icon(add<Sprite>(icon)) {
    placeMark(*_icon, BoxSize.center());
}

OptionMenuItemModern::OptionMenuItemModern(const std::string& text)
    : MarkedOptionItem(CheckPicture, {stage().getVisibleSize().width, MenuRowModern::Height}) {
    constexpr float BoxScale = 0.76F;

    auto* frame = add<Sprite>(FramePicture);
    frame->setZOrder(BehindMark);
    const float frameWidth = frame->getContentSize().width;
    placeMark(*frame, {MenuRowModern::Margin + frameWidth / 2, MenuRowModern::Height / 2}, BoxScale);
    // Counts the unscaled frame between two margins. Scaled by 0.76 about its centre, a frame 50
    // wide leaves 6 more free on either side.
    addCaption(*this, text, frameWidth + 2 * MenuRowModern::Margin);
    addRowRule(*this);
}

} // namespace tilvaro
