/*
 * Lays out the result screen inside the safe area, over a dark veil: a top bar, a sheet of 650 by
 * 920 and a bottom bar. initUI() makes the three panels and hands each to its fill method, which
 * stores the buttons, the name label and the picture's place in members. The sheet comes from
 * createWindow() as several pieces under one light, and goes in first so that the later children
 * are drawn over it.
 */
#include "PaperUI/Pages/ResultLayerPaper.h"

#include "Core/ConfigStringMgr.h"
#include "Core/Texts/StringMgr.h"
#include "Engine/Scene/Stage.h"
#include "PaperUI/Controls/XUIBase.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "PaperUI/Resources/TextureMgrPaper.h"
#include "PaperUI/Shaders/PaperSprites.h"
#include "SharedUI/Lettering.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Size Window = ResultLayerPaper::WindowSize;
constexpr float Middle = Window.width / 2;
constexpr float FrameSide = 589;
constexpr float PictureSide = 575;
constexpr float FrameMargin = (FrameSide - PictureSide) / 2;
/// Under the window's top band.
constexpr float FrameGap = 19;
// 920 - 76 - 589 - 19 puts the frame's lower edge at 236; the 76 is the room kept for the top
// band.
constexpr float FrameY = Window.height - 76 - FrameSide - FrameGap;
constexpr Size FactArea{FrameSide, 84};
constexpr float FactGap = 24;

constexpr Color PaperColor{250, 250, 250};
constexpr Color MountColor{203, 171, 90};
constexpr float HeadingSize = 44;
constexpr float NameSize = 40;
// Halfway up the top band, which spans 844 to 920.
constexpr float NameY = 882;
constexpr Size RowButton{172, 80};
constexpr float RowY = 25;

// Shares of the height that the three parts leave free, below the bottom bar and between it and the window.
constexpr float BelowBottom = 0.5102F;
// The two shares add up to 0.8465, so the remaining 0.1535 lies between the window and the top
// bar.
constexpr float BelowWindow = 0.3363F;

// Null for a picture that is not served or did not load, so callers check before they use it.
Texture* paperTexture(const std::string& path) {
    return TextureMgrPaper::getInstance()->getTexture(path);
}

} // namespace

void ResultLayerPaper::initUI() {
    const Rect safeArea = stage().getSafeArea();
    const float width = getContentSize().width;
    const float height = safeArea.size.height;

    // 204 of 255 makes the veil 80 percent black. It is added first, to lie under the three
    // panels.
    add<ColorLayer>(colors::Black.withAlpha(204));
    auto* root = add<Layer>();
    root->setContentSize(safeArea.size);
    root->setPosition(safeArea.origin);

    auto* top = root->add<Panel>(Size{width, TopHeight});
    auto* window = root->add<Panel>(Window);
    auto* bottom = root->add<Panel>(Size{width, BottomHeight});
    // A safe area 1334 high leaves 158 free: the bottom bar then stands at about 81 and the window
    // at about 302, with some 24 left under the top bar.
    const float free = height - TopHeight - Window.height - BottomHeight;
    top->setPosition({0, height - TopHeight});
    bottom->setPosition({0, BelowBottom * free});
    window->setPosition({(width - Window.width) / 2, bottom->getPosition().y + BottomHeight + BelowWindow * free});

    fillTopBar(*top);
    fillWindow(*window);
    fillBottomBar(*bottom);
}

void ResultLayerPaper::fillTopBar(Node& bar) {
    _backButton = XUIBase::createButtonWithBaseAndIcon("UI/paper/round-button.png", "UI/paper/round-button-pressed.png",
                                                       "UI/paper/icon-back.png", "");
    _backButton->setPosition({60, TopHeight / 2});
    bar.addChild(_backButton);
    lettering::addHeading(bar, StringMgr::getInstance()->getTextOfGameCompleted(), HeadingSize, colors::White,
                          bar.getContentSize().center());
}

void ResultLayerPaper::fillWindow(Node& window) {
    const StringMgr& texts = *StringMgr::getInstance();
    // The cup's shadow beyond the paper's corner stays on the paper.
    window.setClipping(true);
    window.addChild(createWindow());
    _gameName = window.add<Label>("标准数独", FontMgrPaper::TitleFont, NameSize);
    _gameName->setTextColor(colors::Black);
    _gameName->setShrinkToFit({FrameSide, 0});
    _gameName->setPosition({Middle, NameY});

    auto* frame = window.add<Panel>(Size{FrameSide, FrameSide});
    frame->setPosition({Middle - FrameSide / 2, FrameY});
    // Made without a texture. Its side of 575 inside the frame's 589 lets 7 of the mount show all
    // round.
    _picture = frame->add<Sprite>();
    _picture->setContentSize({PictureSide, PictureSide});
    _picture->setPosition(frame->getContentSize().center());

    _factArea = window.add<Panel>(FactArea);
    // 236 - 84 - 24 = 128, which keeps the facts 23 above the row of buttons, whose upper edge is
    // at 105.
    _factArea->setPosition({Middle - FrameSide / 2, FrameY - FactArea.height - FactGap});

    const auto addRowButton = [&window](float place, const std::string& title) {
        // Three buttons of 172 leave 134 of the 650, shared out as four gaps of 33.5. Places -1, 0
        // and 1 then give centres at 119.5, 325 and 530.5.
        constexpr float Margin = (Window.width - 3 * RowButton.width) / 4;
        PaperButton* button = XUIBase::createButtonWithBaseAndText(title, "UI/paper/button-5.png",
                                                                   "UI/paper/button-5-pressed.png", colors::Black);
        button->setPosition({Middle + place * (RowButton.width + Margin), RowY + RowButton.height / 2});
        window.addChild(button);
        return button;
    };
    _restartButton = addRowButton(-1, texts.getTextOfRestartLevel());
    _showHideAnswerButton = addRowButton(0, texts.getTextOfHideAnswer());
    _newGameButton = addRowButton(1, texts.getTextOfNewGame());

    // The top band casts its shadow over all that is in the window.
    if (Texture* shadow = paperTexture("UI/paper/shadow-4.png")) {
        auto* sprite = window.add<Sprite>(shadow);
        const Size size = sprite->getContentSize();
        // The shadow's upper edge meets the band's lower edge at 844, and its left edge meets the
        // window's.
        sprite->setPosition({size.width / 2, Window.height - 76 - size.height / 2});
    }
}

void ResultLayerPaper::fillBottomBar(Node& bar) {
    const StringMgr& texts = *StringMgr::getInstance();
    const float width = bar.getContentSize().width;
    const auto addButton = [&bar](const std::string& text, const char* icon, float x) {
        PaperButton* button = XUIBase::createButtonWithBaseIconText(text, "UI/paper/round-button-2.png",
                                                                    "UI/paper/round-button-2-pressed.png", icon, "");
        button->setPosition({x, BottomHeight / 2});
        bar.addChild(button);
        return button;
    };
    // On a bar 750 wide the two buttons are centred at 250 and 500.
    _saveButton = addButton(texts.getTextOfSave(), "UI/paper/icon-download.png", 250);
    _shareButton = addButton(texts.getTextOfShare(), "UI/paper/icon-share-2.png", width - 250);
}

Node* ResultLayerPaper::createWindow() {
    // Drawn piece by piece in one light, which looks as one picture would, without a picture of the window's size.
    auto* window = make<Node>();
    window->setContentSize(Window);
    Texture* light = paperTexture("UI/paper/shadow-5.png");
    // Lights a piece and attaches it; a piece that could not be made is skipped. The light is
    // centred across the visible screen with its top at the screen's upper edge, whatever the
    // piece, so the pattern runs on from one piece to the next. Without shadow-5 a piece keeps the
    // light from its constructor.
    const auto lit = [window, light](LightNoiseSprite* piece, Vec2 position) {
        if (!piece)
            return 0.F;
        if (light) {
            const Size visible = stage().getVisibleSize();
            const Size size = light->getSize();
            piece->setLightTexture(light, (visible.width - size.width) / 2, visible.height - size.height, size.width,
                                   size.height);
        }
        window->addChild(piece);
        // This follows addChild() because a piece without a parent has no world position to report
        // to its shader. The window is not on the screen yet, so the piece's timer reports the
        // final place later.
        piece->setPosition(position);
        return piece->getContentSize().height;
    };
    lit(LightNoiseSprite::createSpriteWithColor(PaperColor, Window), Window.center());
    LightNoiseSprite* band = LightNoiseSprite::createSprite("UI/paper/window-top.png");
    const float bandHeight = band ? band->getContentSize().height : 0;
    lit(band, {Middle, Window.height - bandHeight / 2});
    // With a band 76 high the mount's centre is at 530.5, which is also the centre of the frame
    // that fillWindow() sets at 236.
    lit(LightNoiseSprite::createSpriteWithColor(MountColor, {FrameSide, FrameSide}),
        {Middle, Window.height - bandHeight - FrameGap - FrameSide / 2});
    if (Texture* shadow = paperTexture("UI/paper/shadow-3.png"))
        window->add<Sprite>(shadow)->setPosition({670, 120});
    return window;
}

} // namespace tilvaro
