/*
 * Lays out a row of check boxes with a picture under each, where the `choose` callbacks go only to
 * the row and a tap on a picture is passed on to its box.
 */
#include "ModernUI/Pages/PictureChoicePage.h"

#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/OptionModern.h"

namespace tilvaro {

using namespace engine;

PictureChoicePage::PictureChoicePage(Size size, std::string title, std::span<const Choice> choices)
    : TitledPage(size, std::move(title)) {
    constexpr float BoxesHeight = 100;
    constexpr float BoxesDepth = 200;
    constexpr float PicturesDepth = 230;
    constexpr float PictureMargin = 25;

    auto* boxes = add<OptionModern>(Size{size.width, BoxesHeight});
    boxes->setPositionY(size.height - BoxesDepth);
    boxes->setOptionCountInRow(static_cast<int>(choices.size()));

    const float columnWidth = size.width / static_cast<float>(choices.size());
    for (const Choice& choice : choices) {
        const int index = boxes->addOption(choice.text, choice.choose);
        if (choice.current)
            boxes->selectOption(index);

        // The picture chooses too, as the player would expect.
        auto* picture = add<Button>(choice.picture);
        picture->setPressZoom(0);
        // Half the page less a margin on both sides, even for a single choice: 325 on a page 750
        // wide.
        picture->setScale((size.width / 2 - 2 * PictureMargin) / picture->getContentSize().width);
        picture->setAnchor(anchor::Top);
        // Centres the picture in its column. Two choices on a page 750 wide give columns of 375,
        // with centres at 187.5 and 562.5.
        picture->setPosition({(index + 0.5) * columnWidth, size.height - PicturesDepth});
        picture->setClickCallback([boxes, index](Node*) { boxes->tapOption(index); });
    }
}

} // namespace tilvaro
