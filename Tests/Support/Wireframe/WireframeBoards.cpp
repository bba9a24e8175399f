/*
 * Draws boards from plain labels and flat colours, with no pictures of a look. `buildItems` has
 * `addCells` make one item per cell, place it and register it with the board; the ring board puts
 * its items on a disc with a label in the hub. An item repaints its text and its strip of colour
 * tags from the state kept in the base class.
 */
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Label.h"
#include "SudokuUI/TextureMgr.h"
#include "Tests/Support/Wireframe/WireframeParts.h"

#include <algorithm>
#include <string>

namespace tilvaro::test {

using namespace engine;

namespace {

constexpr Color Paper{245, 243, 236};
constexpr Color Ink{40, 40, 40};
constexpr Color Pencil{40, 80, 200};
constexpr Color Wrong{200, 30, 30};
constexpr Color Tag{240, 170, 30};
// Notes stand in one line and must shrink to fit: a cell of side 80 has font size 40, its notes an
// effective 16.
constexpr float NoteScale = 0.4F;

} // namespace

// Cells.

WireItem::WireItem(CellKind kind)
    : ISudokuItem(Look::Modern, kind),
      _text(add<Label>("", "", 1)),
      _tags(add<Sprite>(TextureMgr::getInstance()->getPureColorTexture())) {
    _tags->setColor(Tag);
    _tags->setAnchor({0, 1});
    takeColorTags();
    drawColorTags();
}

// An item that is not touchable gets an empty touch area. The strip of tags is measured from the
// item's size, so it has to be drawn anew after a resize.
void WireItem::place(Vec2 corner, float side, bool touchable) {
    setPosition(corner);
    setContentSize({side, side});
    setTouchRect(touchable ? Rect{{}, {side, side}} : Rect{});
    _text->setFontSize(side / 2);
    _text->setPosition(getContentSize().center());
    drawColorTags();
}

// The strip hangs from the upper left corner, and its width is the share of MaxColorTags in use:
// half of them fill half the side.
void WireItem::drawColorTags() {
    const Size side = getContentSize();
    _tags->setPosition({0, side.height});
    _tags->setContentSize({side.width * static_cast<float>(getColorTags()) / MaxColorTags, side.height / 8});
    _tags->setVisible(getColorTags() > 0);
}

void WireItem::showInput(bool show) {
    _inputShown = show;
    redraw();
}

void WireItem::redraw() {
    std::string text;
    const bool notes = getSudokuItemMode() == SudokuItemMode::Notes;
    // Givens show even while the input is hidden. An empty cell, with number 0, leaves the text
    // blank.
    if (_inputShown || getSudokuItemType() == SudokuItemType::Given) {
        if (notes)
            for (const int digit : getNumbers())
                text += std::to_string(digit);
        else if (getNumber() != 0)
            text = std::to_string(getNumber());
    }
    _text->setText(text);
    _text->setScale(notes ? NoteScale : 1);
    const ColorId role = notes ? ColorId::Input : getNumColor();
    _text->setTextColor(role == ColorId::Given ? Ink : role == ColorId::Error ? Wrong : Pencil);
}

// Boards.

WireBoard::WireBoard() : ISudokuLayer({Side, Side}, Look::Modern) {}

void WireBoard::initUI() {
    ISudokuLayer::initUI();
    _background->setColor(Paper);
}

// Returns false for a type without traits, before `addCells` reads them. `finishCreation` follows
// once the cells have their items.
bool WireBoard::buildItems() {
    if (!traitsOf(getSudokuType()))
        return false;
    addCells();
    finishCreation();
    return true;
}

float WireBoard::cellSide() const {
    // The longer side of the layout decides, so that it fits on the board both ways.
    return Side / static_cast<float>(std::max(layout().width(), layout().height()));
}

Vec2 WireBoard::coordinate2Pixel(Cell place) const {
    return Vec2{static_cast<float>(place.x), static_cast<float>(place.y)} * cellSide();
}

void WireBoard::addCells() {
    const bool segments = traitsOf(getSudokuType())->cells == CellKind::LED;
    for (const Cell cell : layout().cells()) {
        // A cell that already has an item keeps it, so none is built twice.
        if (getSudokuItem(cell))
            continue;
        WireItem* item = segments ? make<WireLEDItem>() : make<WireItem>();
        addChild(item);
        item->place(coordinate2Pixel(layout().placeOf(cell)), cellSide(), true);
        setSudokuItem(cell, *item);
    }
}

void WireRingBoard::addCells() {
    // Disc and hub are made on the first call only; later calls just fill in missing cells.
    if (!_disc) {
        _disc = add<Node>();
        _disc->setContentSize(Disc.discSize());
        _disc->setPosition((getContentSize() - Disc.discSize()).center());
        _hub = _disc->add<Label>("", "", Disc.hubRadius());
        _hub->setTextColor(Pencil);
        _hub->setPosition(Disc.center());
    }
    const float side = Disc.ringWidth();
    for (const Cell cell : AllCells) {
        if (getSudokuItem(cell))
            continue;
        auto* item = _disc->add<WireItem>(CellKind::Ring);
        // `place` wants the lower left corner, so half a side is taken off the middle.
        item->place(Disc.middleOf(cell) - Vec2{side, side} / 2, side, false);
        setSudokuItem(cell, *item);
    }
}

void WireRingBoard::showHub(const ISudokuItem* item) {
    // The hub exists only after `addCells`. No item, or one without a number, clears it.
    if (_hub)
        _hub->setText(item && item->getNumber() != 0 ? std::to_string(item->getNumber()) : "");
}

} // namespace tilvaro::test
