/*
 * Dresses a DragSheet as a piece of paper and passes its events on to the owner's callbacks. The
 * base class handles sliding, dragging and dimming; this class supplies the look and keeps it
 * aligned with the size. createWindow both builds and shows the window, whereas the constructor
 * alone does not call show.
 */
#include "PaperUI/Windows/IXPopWindow.h"

#include "Engine/Rendering/Sprite.h"
#include "PaperUI/Resources/TextureMgrPaper.h"
#include "PaperUI/Shaders/PaperSprites.h"
#include "Toolkit/Callback.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr Color PaperColor{250, 250, 250};
constexpr Color FlagColor{217, 217, 217};
constexpr Color HeldFlagColor{160, 160, 160};
/// From the top edge to the middle of the flag.
constexpr float FlagDepth = 25;
constexpr int OverContent = 1;

DragSheet::Options optionsFor(Size size) {
    return {.size = size,
            .gripHeight = IXPopWindow::StripHeight,
            .dimsScreen = true,
            .vibratesOnGrip = true,
            .blocksWhileClosing = true,
            .drawsPaper = false};
}

} // namespace

IXPopWindow* IXPopWindow::createWindow(Size size) {
    auto* window = make<IXPopWindow>(size);
    window->show();
    return window;
}

IXPopWindow::IXPopWindow(Size size)
    : DragSheet(optionsFor(size)),
      _size(size),
      _paper(NoiseSprite::createSpriteWithColor(PaperColor, size)),
      _container(panel().add<Layer>()),
      _shadow(make<Sprite>(TextureMgrPaper::getInstance()->getTexture("UI/paper/shadow-4.png"))),
      _flag(make<Sprite>("pop-window-flag.png")) {
    // The paper lies below the container, and the shadow and flag above it, whatever the owner
    // adds inside the container.
    panel().addChild(_paper, -1);
    panel().addChild(_shadow, OverContent);
    panel().addChild(_flag, OverContent);
    _flag->setColor(FlagColor);
    layOut();
    // Both callbacks are read when the event comes, so the owner can set them after createWindow
    // has returned.
    setDismissCallback([this] { notify(_exitCallback, this); });
    dismissOnTapAbove([this](const Touch& touch) { notify(_tapCallback, touch); });
}

// The base class is given only the height; the new width reaches just the paper, shadow and flag,
// through layOut.
void IXPopWindow::setWindowSize(Size size) {
    _size = size;
    setSheetHeight(size.height);
    layOut();
    showWindowWithAnimation();
}

void IXPopWindow::layOut() {
    _paper->setContentSize(_size);
    _paper->setPosition(_size.center());
    const Size shadow = _shadow->getContentSize();
    // Puts the shadow flush with the top left corner; its position is its centre.
    _shadow->setPosition({shadow.width / 2, _size.height - shadow.height / 2});
    _flag->setPosition({_size.width / 2, _size.height - FlagDepth});
}

void IXPopWindow::onGripHeld(bool held) {
    _flag->setColor(held ? HeldFlagColor : FlagColor);
}

} // namespace tilvaro
