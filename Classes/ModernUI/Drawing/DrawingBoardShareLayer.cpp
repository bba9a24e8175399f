/*
 * Puts a captured drawing on a share page whose card follows the picture's proportions. open
 * builds the page and presents the capture; fitPicture then replaces the card's provisional
 * height.
 */
#include "ModernUI/Drawing/DrawingBoardShareLayer.h"

#include "Engine/Rendering/RenderTarget.h"
#include "Engine/Scene/Stage.h"
#include "ModernUI/Widgets/Style.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float EmptyCardHeight = 660;
constexpr float TitleStripHeight = 70;

} // namespace

DrawingBoardShareLayer* DrawingBoardShareLayer::open(Node& drawing, const SharedPuzzle& puzzle) {
    DrawingBoardShareLayer* page = createLayer(stage().getVisibleSize(), puzzle);
    page->present(capture(drawing, PictureScale));
    return page;
}

DrawingBoardShareLayer::DrawingBoardShareLayer(Size size, const SharedPuzzle& puzzle)
    : SharePage(size, puzzle, style::Brown) {
    // Gives the card a size while there is no picture.
    placeCard(EmptyCardHeight, 0.65F);
}

void DrawingBoardShareLayer::fitPicture(Sprite& picture) {
    const Size natural = picture.getContentSize();
    // A zero width would break the division below.
    if (natural.empty())
        return;
    // One factor for both sides keeps the drawing undistorted.
    const Size fitted = natural * (CardWidth / natural.width);
    picture.setContentSize(fitted);
    picture.setPosition(fitted.center());
    placeCard(fitted.height + TitleStripHeight, 0.8F);
}

} // namespace tilvaro
