/*
 * Shows a variant as a tappable card and lays such cards out in a scrolling list. A tap on a card
 * reaches its click callback, which the list sets to report the card's variant. The thumbnail
 * arrives through a callback of its own, so a card can be on screen before its picture is.
 */
#include "ModernUI/Pages/SudokuListItem.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Widgets/ScrollView.h"
#include "ModernUI/Pages/SudokuThumbnailMgr.h"
#include "ModernUI/Widgets/Style.h"
#include "SharedUI/ScrollingTitle.h"
#include "Toolkit/Callback.h"
#include "Toolkit/Feedback.h"

namespace tilvaro {

using namespace engine;

namespace {
constexpr Size PictureSize{320, 320};
}

SudokuListItem::SudokuListItem() {
    TouchLayer::setContentSize(CardSize);
    add<Sprite>("menu-frame.webp")->setPosition(CardSize.center());

    _title = add<ScrollingTitle>(Size{0.88F * CardSize.width, 50}, 40, style::Cream);
    // The margin of 0.06 on each side and the title's 0.88 make up the full width.
    _title->setPosition({0.06F * CardSize.width, 32});
    _title->setText("标准数独");

    _picture = add<Sprite>();
    // The picture's top edge stays 16 below the card's: its centre is at 438 - 16 - 160 = 262.
    _picture->setPosition({CardSize.width / 2, CardSize.height - 16 - PictureSize.height / 2});

    setTouchRect({{}, CardSize});
    setTouchBeganCallback([](const Touch&) { vibrateOnPress(); });
    enableTouch(true, false);
}

ScrollView* SudokuListItem::createList(Size pageSize, std::span<const SudokuType> types,
                                       const std::function<void(SudokuType)>& chosen) {
    constexpr size_t Columns = 2;
    constexpr float TopGap = 0.04F;
    const Size size{pageSize.width, (1 - TopGap) * pageSize.height};
    const Size pitch{size.width / Columns, CardSize.height};
    // Rounds up, so that an odd last card gets a row: 5 types give (5 + 1) / 2 = 3 rows. No types
    // give none, and the list stays empty.
    const size_t rows = (types.size() + Columns - 1) / Columns;

    auto* list = make<ScrollView>(size);
    list->setBounce(true);
    list->setInnerSize(Size{size.width, pitch.height * static_cast<float>(rows)});

    // Heights count upwards, so the first row sits one card below the top of the inner area and
    // later rows are subtracted. In a list 1080 wide a column is 540 and the left gap 90; the
    // fourth card, i = 3, is at x = 90 + 540 = 630, one card height below the first row.
    const Vec2 first{(pitch.width - CardSize.width) / 2, list->getInnerSize().height - pitch.height};
    for (size_t i = 0; i < types.size(); ++i) {
        const Vec2 offset = pitch.at({i % Columns, i / Columns});
        auto* card = list->add<SudokuListItem>();
        card->setPosition({first.x + offset.x, first.y - offset.y});
        card->setTitle(StringMgr::getInstance()->getSudokuName(types[i]));
        card->setSudokuType(types[i]);
        // A touch that scrolled the list is not a choice. The card is a child of the list, so the
        // plain pointer holds as long as the card does, and each card keeps its own copy of the
        // callback.
        card->_clickCallback = [list, chosen, type = types[i]](Node*) {
            if (!list->isDragged())
                chosen(type);
        };
    }
    return list;
}

void SudokuListItem::setTitle(const std::string& title) {
    _title->setText(title);
}

void SudokuListItem::setSudokuType(SudokuType type) {
    _type = type;
    SudokuThumbnailMgr::whenReady(*this, type, [this](Texture* texture) { setSudokuTexture(texture); });
}

void SudokuListItem::setSudokuTexture(Texture* texture) {
    // The size is set again with each texture, so that the picture fills the same square whatever
    // the texture's own dimensions.
    _picture->setTexture(texture);
    _picture->setContentSize(PictureSize);
}

void SudokuListItem::onClicked(Vec2 /*point*/) {
    playClickSound();
    notify(_clickCallback, this);
}

} // namespace tilvaro
