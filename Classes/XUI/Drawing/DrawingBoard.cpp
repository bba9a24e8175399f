/*
 * Lets the player draw over a picture of the board. Each touch opens a stroke in the ink, every
 * move adds a segment to it, and the magnifier follows the finger until the touch ends or is
 * cancelled. Rules, board and ink hang under the render layer, while the magnifier is its sibling
 * and so stays out of a capture. The board's picture is set separately and can be replaced at any
 * time without touching the ink.
 */
#include "XUI/Drawing/DrawingBoard.h"

#include "Core/Looks/Palette.h"
#include "Engine/Scene/Stage.h"
#include "Toolkit/Feedback.h"
#include "XUI/Drawing/Ink.h"
#include "XUI/Drawing/Magnifier.h"

namespace tilvaro {

using namespace engine;

namespace {

// The board's picture is added after the ink and may be replaced, so the ink needs a higher order
// to stay above it.
constexpr int OverBoard = 1;
constexpr float MagnifierMargin = 8;

} // namespace

DrawingBoard::DrawingBoard(Look look, Rules rules, Size size)
    : _renderLayer(add<Node>()), _magnifier(add<Magnifier>(paletteOf(look).text)) {
    Node::setContentSize(size);
    _renderLayer->setContentSize(size);
    addRules(rules, paletteOf(look).text);

    _ink = make<Ink>(size);
    _ink->setPosition(size.center());
    _renderLayer->addChild(_ink, OverBoard);

    // The magnifier shares the textures of board and ink, so it needs no updating.
    _magnifierBoardSprite = _magnifier->subject().add<Sprite>();
    Sprite* magnifiedInk = _ink->makeSprite();
    magnifiedInk->setPosition(size.center());
    _magnifier->subject().addChild(magnifiedInk);
    _magnifier->setVisible(false);

    // A touch layer starts with touch off, so the canvas has to switch it on.
    enablePainting(true);
}

void DrawingBoard::addRules(Rules rules, Color color) {
    const Size size = _renderLayer->getContentSize();
    auto* line = _renderLayer->add<Sprite>("dashed-line.png");
    line->setPositionX(size.width / 2);
    if (rules == Rules::UnderTheBoard) {
        line->setPositionY(size.height - size.width - line->getContentSize().height / 2);
        line->setColor(color);
        // The picture of the rules is longer than the canvas, whose tools lie below.
        _renderLayer->setClipping(true);
    }
}

void DrawingBoard::setSudokuSprite(Sprite* sprite) {
    if (_boardSprite)
        _boardSprite->removeFromParent();
    _boardSprite = sprite;
    _renderLayer->addChild(sprite);

    // Only the texture is passed on: a scale or colour set on `sprite` does not reach the
    // magnified picture.
    _magnifierBoardSprite->setTexture(sprite->getTexture());
    // Both pictures hang from the top centre of the canvas, so a point on the canvas shows the
    // same spot under the magnifier.
    for (Sprite* picture : {sprite, _magnifierBoardSprite}) {
        picture->setAnchor(anchor::Top);
        picture->setPosition(getContentSize().at(anchor::Top));
    }
}

void DrawingBoard::undo() {
    _ink->undo();
}

void DrawingBoard::clear() {
    _ink->wipe();
}

// Replaces the base handling, so the touch callbacks and `onClicked` of `TouchLayer` are not run
// for a canvas. A stroke can start only on the canvas itself: with a width of 600, x may be 0 but
// not 600.
bool DrawingBoard::onTouchBegan(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    const Size size = getContentSize();
    const bool inside = point.x >= 0 && point.y >= 0 && point.x < size.width && point.y < size.height;
    if (!inside || !acceptsTouchAt(touch.location))
        return false;
    _ink->beginStroke(_isEraseMode);
    showMagnifier(point);
    vibrateOnPress();
    return true;
}

void DrawingBoard::onTouchMoved(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    // Each segment starts where the previous move ended, which joins them into one line.
    // Transparent colour erases because the ink draws an eraser stroke by replacing what is there;
    // blended normally it would change nothing.
    _ink->addSegment({.from = convertToNodeSpace(touch.previous),
                      .to = point,
                      .radius = _isEraseMode ? _eraserSize : _brushSize,
                      .color = _isEraseMode ? colors::Transparent : _brushColor});
    _magnifier->pointAt(point);
}

void DrawingBoard::showMagnifier(Vec2 point) {
    // It stands on the canvas's top-left corner, or as much lower as keeps it on the screen.
    const float top = getContentSize().height;
    // How far the window would stick out above the screen. With the canvas top at 1000, a window
    // 150 high and a screen of 1100, it is 50, and the window moves down by that much. A negative
    // value means that there is room.
    const float excess =
        convertToWorldSpace({0, top}).y + Magnifier::WindowSize.height - stage().getVisibleSize().height;
    _magnifier->setPosition({MagnifierMargin, top - std::max(0.F, excess) - MagnifierMargin});
    _magnifier->pointAt(point);
    _magnifier->setVisible(true);
}

void DrawingBoard::finishDraw() {
    _magnifier->setVisible(false);
}

} // namespace tilvaro
