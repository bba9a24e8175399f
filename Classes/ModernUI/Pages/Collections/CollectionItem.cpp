/*
 * Draws one card with title and description on the left, a thumbnail on the right and a mark for
 * completion. The constructor builds the parts empty, and the setters fill them later in whatever
 * order. A click goes to the owner's callback together with the card.
 */
#include "ModernUI/Pages/Collections/CollectionItem.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "ModernUI/Widgets/Style.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size ThumbnailSize{268, 268};

/// Adds a text to the column left of the thumbnail, `top` below the card's upper edge.
Label* addColumnText(Node& card, float fontSize, float top, float height, VAlign alignment) {
    constexpr float Left = 50;
    const Size area{338, height};
    // Turns a distance from the top into a lower left corner. For the title, 374 - 68 - 48 = 258.
    const Vec2 corner{Left, CollectionItem::CardSize.height - top - height};

    Label* label = style::addText(card, {}, fontSize, colors::White, corner + area.center());
    label->setArea(area);
    label->setAlignment(HAlign::Left, alignment);
    label->setShrinkToFit(area);
    return label;
}

} // namespace

CollectionItem::CollectionItem() {
    TouchLayer::setContentSize(CardSize);
    add<Sprite>("collection-item-base.webp")->setPosition(CardSize.center());
    _title = addColumnText(*this, 34, 68, 48, VAlign::Center);
    _content = addColumnText(*this, 24, 132, 180, VAlign::Top);

    _thumbnail = add<Sprite>();
    _thumbnail->setPosition({542, 185});
    _completedMark = add<Sprite>("icon-selected.png");
    _completedMark->setPosition({CardSize.width - 52, CardSize.height - 72});
    setCompleted(false);

    setTouchRect({{}, CardSize});
    // Vibrates as soon as the finger lands, even if the touch turns into a drag of the list.
    setTouchBeganCallback([](const Touch&) { vibrateOnPress(); });
    enableTouch(true, false);
}

void CollectionItem::setTitle(const std::string& text) {
    _title->setText(text);
}

void CollectionItem::setContent(const std::string& text) {
    _content->setText(text);
}

void CollectionItem::setSudokuTexture(Texture* texture) {
    _thumbnail->setTexture(texture);
    // Set after the texture, so that the thumbnail has the same size whatever the texture's own.
    _thumbnail->setContentSize(ThumbnailSize);
}

void CollectionItem::setCompleted(bool completed) {
    _completedMark->setVisible(completed);
}

bool CollectionItem::isCompleted() const {
    // The mark's visibility is the only record of completion, so hiding it for another reason
    // would change this answer.
    return _completedMark->isVisible();
}

void CollectionItem::onClicked(Vec2 /*point*/) {
    notify(_clickCallback, this);
    playClickSound();
}

} // namespace tilvaro
