#include "ModernUI/SudokuUI/ISudokuItemModern.h"

namespace tilvaro {

using namespace engine;

namespace {

constexpr std::string_view GlowTimer = "glow";
constexpr float GlowInterval = 0.01F;
constexpr float GlowPerSecond = 6;

/// The tile pictures have their shadow below.
constexpr Vec2 TileOffset{0, -1.5F};

/// The tints by which the tile's shader is told to paint no, one, two or three sectors, one for each number of tags.
constexpr std::array<Color, ISudokuItem::MaxColorTags + 1> TagTints{colors::Black, colors::Red, colors::Green,
                                                                    colors::Blue};

} // namespace

ISudokuItemModern::ISudokuItemModern(CellKind kind) : ISudokuItem(Look::Modern, kind) {
    setContentSize({Side, Side});
    setTouchRect({-1, -1, Side + 2, Side + 2});
    enableTouch(true);
    takeColorTags();
}

void ISudokuItemModern::setItemBase(SpriteBatch* batch) {
    if (_tile && _tile->getParent() == batch)
        return;
    if (_tile)
        _tile->removeFromParent();
    _tile = batch->addSprite();
    _tile->setPremultiplyColor(false);
    updateTile();
}

void ISudokuItemModern::updateTile() {
    if (!_tile)
        return;
    _tile->setPosition(getPosition() + Center + TileOffset);
    _tile->setColor(TagTints[getColorTags()]);
    _tile->setOpacity(static_cast<int>(_glow * 255));
}

void ISudokuItemModern::setPosition(Vec2 position) {
    ISudokuItem::setPosition(position);
    updateTile();
}

void ISudokuItemModern::drawHighlight() {
    const bool on = isItemHighLight();
    schedule(GlowTimer, GlowInterval, [this, on](float elapsed) {
        _glow = std::clamp(_glow + (on ? elapsed : -elapsed) * GlowPerSecond, 0.F, 1.F);
        updateTile();
        if (_glow == (on ? 1 : 0))
            unschedule(GlowTimer);
    });
}

} // namespace tilvaro
