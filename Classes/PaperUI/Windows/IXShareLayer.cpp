/*
 * Supplies the paper look for a share page whose general behaviour lives in SharePage. The
 * constructor hands the base class its title style and button factory, then adds the paper, emblem
 * and invitation to the card. open builds the page and presents it with a capture of the board,
 * and fitPicture sets that picture on the mount.
 */
#include "PaperUI/Windows/IXShareLayer.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "PaperUI/Controls/XUIBase.h"
#include "PaperUI/Resources/FontMgrPaper.h"
#include "PaperUI/Shaders/PaperSprites.h"
#include "PaperUI/Windows/PaperSheet.h"
#include "SharedUI/Lettering.h"

namespace tilvaro {

using namespace engine;

namespace {

// The card is as wide as every share card, so that its picture is too.
constexpr float Width = 598;
constexpr float Height = 820;
constexpr float Middle = Width / 2;
constexpr float BandHeight = 70;
constexpr float MountSide = 542;
// Smaller than the mount by 13, which leaves a border of 6.5 on each side.
constexpr float PictureSide = 529;
/// Between the band and the mount.
constexpr float MountGap = 17.5F;
// Counted down from the card's top to the mount's middle: 820 - 70 - 17.5 - 271 = 461.5. The
// picture uses the same centre.
constexpr float PictureY = Height - BandHeight - MountGap - MountSide / 2;
constexpr Color MountColor{203, 171, 90};

constexpr float TitleSize = 37;
constexpr float FootY = 111;
constexpr Size EmblemSize{136, 136};
constexpr float EmblemX = 97;
constexpr Size InvitationArea{405, 136};
constexpr float InvitationX = 367;
constexpr float InvitationSize = 30;
constexpr Vec2 ShadowPlace{616, 110};

/// Where the card stands, as a share of the height that it leaves free below it.
constexpr float CardBelow = 0.7F;

/// Sharing, too, shows the download icon: the picture goes out as a file.
Button* createButton(bool /*save*/, const std::string& caption) {
    // Both kinds of button look alike; only the caption tells them apart.
    return XUIBase::createButtonWithBaseIconText(caption, "UI/paper/round-button-2.png",
                                                 "UI/paper/round-button-2-pressed.png", "UI/paper/icon-download.png",
                                                 "");
}

Sprite* createCard() {
    PaperSheet sheet({Width, Height}, BandHeight);
    // The rectangle starts at its lower-left corner, (299 - 271, 461.5 - 271) = (28, 190.5), and
    // reaches up to 732.5, which is 17.5 below the band.
    sheet.fill({Vec2{Middle, PictureY} - Vec2{MountSide, MountSide} / 2, {MountSide, MountSide}}, MountColor);
    sheet.drawPaperPicture("UI/paper/shadow-3.png", ShadowPlace);
    return sheet.finish(PaperSheet::lightFromTop());
}

} // namespace

IXShareLayer* IXShareLayer::open(Node& board, const SharedPuzzle& puzzle) {
    IXShareLayer* page = createLayer(puzzle);
    // The capture is finished before present is called, so the page goes up with its picture
    // already made.
    page->present(capture(board, PictureScale));
    return page;
}

IXShareLayer::IXShareLayer(const SharedPuzzle& puzzle)
    : SharePage(stage().getVisibleSize(), puzzle,
                {.titleColor = colors::Black,
                 .titleFont = FontMgrPaper::TitleFont,
                 .titleSize = TitleSize,
                 .titleDepth = BandHeight / 2,
                 .paper = {},
                 .makeButton = createButton}) {
    // Stops the build if this card's width drifts from the one that SharePage uses.
    static_assert(Width == CardWidth);
    placeCard(Height, CardBelow);
    // Without a paper sprite the card still gets its emblem and invitation. The depth of -1 keeps
    // the paper behind them.
    if (Sprite* paper = createCard()) {
        paper->setPosition({Middle, Height / 2});
        card().addChild(paper, -1);
    }

    auto* emblem = card().add<Sprite>("icon-300-share.png");
    emblem->setContentSize(EmblemSize);
    emblem->setPosition({EmblemX, FootY});
    Label* invitation = lettering::addText(card(), StringMgr::getInstance()->getTextOfScanQrcodeToDownload(),
                                           InvitationSize, colors::Black, {InvitationX, FootY});
    invitation->setArea(InvitationArea);
    invitation->setShrinkToFit(InvitationArea);
}

// Forces the picture into a square, whatever size the capture has.
void IXShareLayer::fitPicture(Sprite& picture) {
    picture.setContentSize({PictureSide, PictureSide});
    picture.setPosition({Middle, PictureY});
}

} // namespace tilvaro
