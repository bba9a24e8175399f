/*
 * Drives the two tinted squares behind a cell's digits. A change to the current, selected,
 * highlighted or in-area state ends in `updateSquare`, which picks one colour and then either
 * tints the square or fades it back to its resting colour and hides it. A blink takes over the
 * same square and sets a flag, so that the next update starts afresh. The squares belong either to
 * the cell or to a layer shared by the board, so a change of position, layer or marker passes
 * through `placeSquares`.
 */
#include "ClassicUI/SudokuUI/ISudokuItemClassic.h"

#include "ClassicUI/Widgets/ClassicStyle.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Rendering/Sprite.h"
#include "SudokuUI/TextureMgr.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr float TintTime = 0.3F;
constexpr float BlinkFadeTime = 0.6F;
constexpr float BlinkPause = 0.3F;

Sprite* addSquare(Node& parent, float side, Color color) {
    auto* square = parent.add<Sprite>(TextureMgr::getInstance()->getPureColorTexture());
    square->setContentSize({side, side});
    square->setColor(color);
    square->setVisible(false);
    return square;
}

} // namespace

Color ISudokuItemClassic::playerColor() {
    return classic::accentColor();
}

ISudokuItemClassic::ISudokuItemClassic(CellKind kind)
    : ISudokuItem(Look::Classic, kind),
      _square(addSquare(*this, Side, ThemeMgr::getInstance()->getColorOfSudokuItemBase())),
      _noteMarker(addSquare(*this, MarkerSide, ThemeMgr::getInstance()->getColorOfSudokuItemTextUser())),
      _baseColor(ThemeMgr::getInstance()->getColorOfSudokuItemBase()) {
    setContentSize({Side, Side});
    // A finger a point beside the cell still means it.
    setTouchRect({-1, -1, Side + 2, Side + 2});
    _square->setZOrder(-2);
    _noteMarker->setZOrder(-1);
    placeSquares();
}

// In the shared layer the two depths put the note markers over the squares of all cells, not just
// of their own. The parent changes here, so the squares must be placed again in its coordinates.
void ISudokuItemClassic::setSquareLayer(Node& layer) {
    layer.addChild(_square, 0);
    layer.addChild(_noteMarker, 1);
    placeSquares();
}

void ISudokuItemClassic::setPosition(Vec2 position) {
    ISudokuItem::setPosition(position);
    placeSquares();
}

// For a cell at (66, 0) in the board's layer, the square's centre goes to (98, 32); inside the
// cell it is (32, 32).
void ISudokuItemClassic::placeSquares() {
    // Inside the cell its own origin is the corner; in the board's layer the cell's position is.
    const Vec2 corner = _square->getParent() == this ? Vec2{} : getPosition();
    _square->setPosition(corner + Center);
    if (_markerCenter)
        _noteMarker->setPosition(corner + *_markerCenter);
}

void ISudokuItemClassic::setColor(Color color) {
    ISudokuItem::setColor(color);
    _baseColor = color.withAlpha(255);
    _square->setColor(_baseColor);
}

void ISudokuItemClassic::showInArea(bool inArea) {
    if (std::exchange(_inArea, inArea) != inArea)
        updateSquare();
}

void ISudokuItemClassic::updateSquare() {
    const ThemeMgr& theme = *ThemeMgr::getInstance();
    // The current cell stands out from its area, and the area from the digits that are lit beyond it.
    std::optional<Color> tint;
    if (isCurItem())
        tint = theme.getColorOfSudokuItemCurSelected();
    else if (isLitInArea())
        tint = theme.getColorOfSudokuItemSelected();
    else if (isItemHighLight())
        tint = theme.getColorOfSudokuItemCurSelected();
    // A cell that goes from current to highlighted keeps its colour, so no tint restarts. After a
    // blink the stored tint says nothing about the square, so even an equal one is applied again.
    if (tint == _squareTint && !_squareBlinked)
        return;
    _squareTint = tint;
    _squareBlinked = false;
    if (tint)
        showSquare(*tint);
    else
        hideSquare();
}

// Stopping the actions also drops a pending hide from `hideSquare`, which would otherwise put out
// a square that has just been lit again.
void ISudokuItemClassic::showSquare(Color tint) {
    _square->stopAllActions();
    _square->setVisible(true);
    // A blink that has ended leaves the square faded out.
    _square->setOpacity(255);
    _square->runAction(act::tintTo(TintTime, tint));
}

void ISudokuItemClassic::hideSquare() {
    _square->stopAllActions();
    _square->runAction(act::sequence({act::tintTo(TintTime, _baseColor), act::hide()}));
}

// Leaves `_squareTint` alone and only raises the flag. One round of the blink lasts 0.6 + 0.3 +
// 0.6 + 0.3 = 1.8 seconds and repeats until the square's actions are stopped.
void ISudokuItemClassic::blinkItem(bool on) {
    _squareBlinked = true;
    _square->stopAllActions();
    _square->setColor(ThemeMgr::getInstance()->getColorOfSudokuItemCurSelected());
    if (!on) {
        _square->runAction(act::fadeOut(BlinkFadeTime));
        return;
    }
    _square->setVisible(true);
    const Action pause = act::delay(BlinkPause);
    _square->runAction(
        act::repeatForever(act::sequence({act::fadeIn(BlinkFadeTime), pause, act::fadeOut(BlinkFadeTime), pause})));
}

void ISudokuItemClassic::showNoteMarker(std::optional<Vec2> center) {
    _markerCenter = center;
    _noteMarker->setVisible(center.has_value());
    placeSquares();
}

} // namespace tilvaro
