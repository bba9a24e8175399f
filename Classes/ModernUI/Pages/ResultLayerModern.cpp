/*
 * Builds the widgets of the result window in three panels: a top bar, a card and a bottom bar,
 * stacked inside the safe area. The pointers it fills, such as `_restartButton` and `_picture`,
 * are inherited from `IXResultLayer`, so each has to be set here under that name. Times, names and
 * images are not known at this point; `GameSession` supplies them after creating the window.
 */
#include "ModernUI/Pages/ResultLayerModern.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Button.h"
#include "ModernUI/Widgets/ModernUIBase.h"
#include "ModernUI/Widgets/PageLayout.h"
#include "ModernUI/Widgets/Style.h"
#include "SharedUI/IconButton.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size CardSize{598, 890};
constexpr float TopHeight = 88;
constexpr float BottomHeight = 168;
constexpr float HeadingSize = 44;

} // namespace

void ResultLayerModern::initUI() {
    const Rect safeArea = stage().getSafeArea();
    const float width = getContentSize().width;

    // Added before the container, so it lies behind the card. An alpha of 204 out of 255 leaves a
    // fifth of the page below visible.
    add<ColorLayer>(colors::Black.withAlpha(204));
    auto* container = add<Panel>(safeArea.size);
    container->setPosition(safeArea.origin);

    auto* top = container->add<Panel>(Size{width, TopHeight});
    auto* card = container->add<Panel>(CardSize);
    auto* bottom = container->add<Panel>(Size{width, BottomHeight});
    card->setPositionX((width - CardSize.width) / 2);
    // The list runs from the lowest panel to the highest, and its weights add up to 1. The panels
    // themselves take 168 + 890 + 88 = 1146 of the height.
    stackUpwards(safeArea.size.height, {{bottom, 0.6102F}, {card, 0.1363F}, {top, 0.2535F}});

    fillTopPanel(*top);
    fillCard(*card);
    fillBottomPanel(*bottom);
}

void ResultLayerModern::fillTopPanel(Node& panel) {
    _backButton = addIconButton(panel, {60, TopHeight / 2}, 120, "btn-back-2.png");
    style::addHeading(panel, StringMgr::getInstance()->getTextOfGameCompleted(), HeadingSize, colors::White,
                      panel.getContentSize().center());
}

void ResultLayerModern::fillCard(Node& card) {
    constexpr float Margin = 16;
    constexpr float InnerWidth = CardSize.width - 2 * Margin;
    constexpr float Middle = CardSize.width / 2;
    const StringMgr& texts = *StringMgr::getInstance();

    auto* paper = card.add<NineSlice>("result-base.png");
    paper->setContentSize(CardSize);
    paper->setPosition(CardSize.center());

    _gameName = style::addHeading(card, "标准数独", HeadingSize, style::Brown, {Middle, 844});
    // Game names differ in length, so a long one is shrunk to the inner width of 598 - 32 = 566.
    _gameName->setShrinkToFit({InnerWidth, 0});

    _picture = card.add<Sprite>();
    _picture->setContentSize({InnerWidth, InnerWidth});
    // The square is 566 on each side, so it reaches from 248 up to 814. That leaves room for the
    // name at 844 and for the facts, which start at 152 and are 84 high.
    _picture->setPosition({Middle, 248 + InnerWidth / 2});

    _factArea = card.add<Panel>(Size{InnerWidth, 84});
    _factArea->setPosition({Margin, 152});

    const auto addRowButton = [&card](float place, const std::string& title) {
        constexpr Size ButtonSize{172, 80};
        // The space left by three buttons is split into four equal gaps, (598 - 516) / 4 = 20.5.
        // Places -1, 0 and 1 then give centres at 106.5, 299 and 491.5.
        constexpr float Gap = (CardSize.width - 3 * ButtonSize.width) / 4;
        Button* button = ModernUIBase::createModernButton4(title, ButtonSize);
        button->setPosition({Middle + place * (ButtonSize.width + Gap), 80});
        card.addChild(button);
        return button;
    };
    _restartButton = addRowButton(-1, texts.getTextOfRestartLevel());
    _showHideAnswerButton = addRowButton(0, texts.getTextOfHideAnswer());
    _newGameButton = addRowButton(1, texts.getTextOfNewGame());
}

void ResultLayerModern::fillBottomPanel(Node& panel) {
    constexpr Vec2 Left{250, BottomHeight / 2};
    // Mirrors the left button: on a panel 750 wide the two stand at 250 and 500.
    const Vec2 right{panel.getContentSize().width - Left.x, Left.y};
    const StringMgr& texts = *StringMgr::getInstance();

    _saveButton = addIconButton(panel, Left, BottomHeight, "btn-save.png", texts.getTextOfSave());
    _shareButton = addIconButton(panel, right, BottomHeight, "btn-share-2.png", texts.getTextOfShare());
}

} // namespace tilvaro
