/*
 * Lays out the share card from the bottom up: emblem and invitation side by side at the foot, the
 * board's picture above them. Opening from a board first captures it as an image, then takes the
 * same path as opening from a ready picture.
 */
#include "ModernUI/Pages/ShareLayerModern.h"

#include "Core/Texts/StringMgr.h"
#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "ModernUI/Widgets/Style.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float CardHeight = 830;
constexpr float Margin = 16;
constexpr Size PictureSize{566, 566};
constexpr Size EmblemSize{160, 160};

} // namespace

ShareLayerModern* ShareLayerModern::open(Node& board, const SharedPuzzle& puzzle) {
    return open(capture(board, PictureScale), puzzle);
}

ShareLayerModern* ShareLayerModern::open(const Image& picture, const SharedPuzzle& puzzle) {
    // The page covers the whole visible stage, whatever the size of the board.
    ShareLayerModern* page = createLayer(stage().getVisibleSize(), puzzle);
    page->present(picture);
    return page;
}

ShareLayerModern::ShareLayerModern(Size size, const SharedPuzzle& puzzle) : SharePage(size, puzzle, style::Brown) {
    constexpr float FootY = Margin + EmblemSize.height / 2;
    // Emblem and invitation together are as wide as the picture: 160 + 406 = 566. Both are centred
    // on the same height, 16 + 80 = 96.
    constexpr Size InvitationSize{PictureSize.width - EmblemSize.width, EmblemSize.height};

    placeCard(CardHeight, 0.7F);

    auto* emblem = card().add<Sprite>("icon-300-share.png");
    emblem->setContentSize(EmblemSize);
    emblem->setPosition({FootY, FootY});

    Label* invitation = style::addText(card(), StringMgr::getInstance()->getTextOfScanQrcodeToDownload(), 32,
                                       style::Brown, {CardWidth - Margin - InvitationSize.width / 2, FootY});
    invitation->setArea(InvitationSize);
}

void ShareLayerModern::fitPicture(Sprite& picture) {
    picture.setContentSize(PictureSize);
    // The centre lies at 16 + 170 + 283 = 469, so the picture reaches from 186 to 752. That leaves
    // 10 above the emblem, which ends at 176, and 78 below the card's top.
    picture.setPosition({CardWidth / 2, Margin + 170 + PictureSize.height / 2});
}

} // namespace tilvaro
