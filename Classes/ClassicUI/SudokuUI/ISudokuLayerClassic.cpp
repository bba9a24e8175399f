/*
 * Builds the classic board on one grid node and lights its cells and marks as the selection moves.
 * `initUI` must come first, since it makes the grid and the layer for the cells' squares that the
 * later steps fill. `buildItems` then queues three steps: the picture and the order of cells, the
 * cells group by group, and the closing report. Lit marks live in one list whose index is their
 * number, and `showArea`, `hideSelection` and `hideKeptLights` switch them through `lightMark`.
 */
#include "ClassicUI/SudokuUI/ISudokuLayerClassic.h"

#include "ClassicUI/SudokuUI/SudokuItem.h"
#include "Core/Common/CommonFunc.h"
#include "Core/Looks/ThemeMgr.h"
#include "Engine/Base/Log.h"
#include "Engine/Rendering/DrawNode.h"
#include "Engine/Rendering/Sprite.h"
#include "SudokuUI/Outline.h"
#include "SudokuUI/TextureMgr.h"

#include <map>

namespace tilvaro {

using namespace engine;

namespace {

/// What lies on the grid, from the back.
enum Depth { BaseDepth = -2, SquareDepth = -1, CellDepth = 0, BarDepth = 999 };

constexpr float LightTime = 0.3F;

} // namespace

Color ISudokuLayerClassic::unlitColor() {
    return ThemeMgr::getInstance()->getColorOfLightDown().withAlpha(255);
}

Color ISudokuLayerClassic::litColor(float hueTurn) {
    return ThemeMgr::getInstance()->addDefaultColor(hueTurn).withAlpha(255);
}

// The sum is wrapped to stay below a full turn: a hue of 300.7 turned by 120 is cut to 300, adds
// up to 420 and becomes 60.
Color ISudokuLayerClassic::vividColor(float hueTurn) {
    constexpr float Strength = 0.9F;
    const float hue = std::trunc(CommonFunc::rgb_to_hsv(ISudokuItemClassic::playerColor()).hue) + hueTurn;
    return CommonFunc::hsv_to_rgb({std::fmod(hue, 360.F), Strength, Strength});
}

// The background is a child of the board itself, not of the grid. The mark of the current cell
// lies at 999, above lit and unlit marks, and stays hidden for now.
void ISudokuLayerClassic::initUI() {
    Texture* white = TextureMgr::getInstance()->getPureColorTexture();
    _background = add<Sprite>(white);
    _background->setColor(ThemeMgr::getInstance()->getColorOfBackground());
    _background->setContentSize(getContentSize());
    _background->setPosition(getContentSize().center());

    _grid = add<Node>();
    _squares = _grid->add<Node>();
    _squares->setZOrder(SquareDepth);

    _curItemMark = _grid->add<Sprite>(white);
    _curItemMark->setColor(ISudokuItemClassic::playerColor());
    _curItemMark->setZOrder(BarDepth);
    _curItemMark->setVisible(false);
}

Rect ISudokuLayerClassic::boundsOf(Cell cell) const {
    return {coordinate2Pixel(layout().placeOf(cell)), Size{CellSide, CellSide}};
}

// Cancelling first drops the steps of a build still under way, so that two builds never fill the
// grid together. With cells already there, the board reports at once and makes nothing again.
bool ISudokuLayerClassic::buildItems() {
    buildSteps().cancel();
    if (!getAllSudokuItem().empty()) {
        finishCreation();
        return true;
    }
    buildSteps().addLaszyFunc([this] {
        drawPicture();
        _order = buildOrder();
        _nextStep = 0;
        return true;
    });
    // Runs again until `buildCells` returns true, and the step after it waits for that.
    buildSteps().addLaszyFunc([this] { return buildCells(); });
    buildSteps().addLaszyFunc([this] {
        onCellsCreated();
        finishCreation();
        return true;
    });
    buildSteps().runLaszyFunc();
    return true;
}

// The node is made once and cleared on later calls, so that bases drawn again don't pile up.
void ISudokuLayerClassic::drawPicture() {
    if (!_bases) {
        _bases = make<DrawNode>();
        _grid->addChild(_bases, BaseDepth);
    }
    _bases->clear();
    for (const Cell cell : layout().cells())
        drawBase(boundsOf(cell).origin);
}

void ISudokuLayerClassic::drawBase(Vec2 corner) {
    _bases->drawSolidRect({corner, Size{CellSide, CellSide}}, ThemeMgr::getInstance()->getColorOfSudokuItemBase());
}

// The map sorts the rows by y, and a row without cells gets no entry, so no step is empty. Cells
// placed at (2, 0), (0, 1) and (0, 0) give two groups: (0, 0) with (2, 0), then (0, 1).
std::vector<Region> ISudokuLayerClassic::buildOrder() const {
    std::map<int, Region> rows;
    for (const Cell cell : layout().cells())
        rows[layout().placeOf(cell).y].push_back(cell);
    std::vector<Region> order;
    order.reserve(rows.size());
    for (auto& [y, row] : rows) {
        std::ranges::sort(row, {}, [this](Cell cell) { return layout().placeOf(cell).x; });
        order.push_back(std::move(row));
    }
    return order;
}

ISudokuItem* ISudokuLayerClassic::createCell(Cell /*cell*/) {
    return SudokuItem::create();
}

// Makes one group of `_order` per call and returns whether the work is over. With nine groups, the
// first eight calls return false and the ninth true. An empty order is over at once.
bool ISudokuLayerClassic::buildCells() {
    if (_nextStep >= _order.size())
        return true;
    for (const Cell cell : _order[_nextStep]) {
        ISudokuItem* item = createCell(cell);
        if (!item) {
            // Without all its cells the board must not pass for built.
            logError("A cell of the classic board could not be made; the board stays unfinished");
            // Cancelling also drops the closing step, so `onCellsCreated` and `finishCreation`
            // don't run for a board with a gap.
            buildSteps().cancel();
            return true;
        }
        if (auto* classicItem = dynamic_cast<ISudokuItemClassic*>(item))
            classicItem->setSquareLayer(*_squares);
        _grid->addChild(item, CellDepth);
        item->setPosition(boundsOf(cell).origin);
        setSudokuItem(cell, *item);
        onCellAdded(*item, cell);
    }
    return ++_nextStep >= _order.size();
}

// Moving within the current cell must not select it again, and a node that is no cell of the board
// gives `NoCell`.
void ISudokuLayerClassic::onItemMoveIn(Node* item) {
    if (const Cell cell = getItemPos(item); cell != NoCell && item != getCurSudokuItem())
        selectItem(cell);
}

DrawNode* ISudokuLayerClassic::addMark(int zOrder) const {
    auto* mark = make<DrawNode>();
    mark->setColor(unlitColor());
    _grid->addChild(mark, zOrder);
    return mark;
}

void ISudokuLayerClassic::tintMark(Node& mark, Color color) {
    mark.stopAllActions();
    mark.runAction(act::tintTo(LightTime, color));
}

// With an inset of 4 a cell counts as 56 points wide, starting 4 points in; with -2 it is 68 wide
// and starts 2 points outside.
std::vector<Loop> ISudokuLayerClassic::outlineOf(std::span<const Cell> cells, float inset) const {
    return traceOutline(cells, [this, inset](Cell cell) {
        const Rect bounds = boundsOf(cell);
        return Rect{bounds.origin + Vec2{inset, inset},
                    Size{bounds.size.width - 2 * inset, bounds.size.height - 2 * inset}};
    });
}

void ISudokuLayerClassic::drawOutline(DrawNode& mark, std::span<const Cell> cells, float inset, float width) const {
    for (const Loop& loop : outlineOf(cells, inset))
        mark.drawPolyline(loop, true, width, colors::White);
}

// The reference is to the node, not to the list's entry, so it stays good when more marks are
// added and the list grows.
DrawNode& ISudokuLayerClassic::addLitMark(Color lit, bool raises) {
    DrawNode* mark = addMark();
    _litMarks.push_back({mark, lit, raises});
    return *mark;
}

// `isLit` changes at once, while the colour takes 0.3 seconds to follow. The range check matters
// because the default `marksAt` returns region numbers, and a variant may have added fewer marks
// than regions.
void ISudokuLayerClassic::lightMark(int mark, bool on) {
    if (mark < 0 || mark >= litMarkCount())
        return;
    LitMark& lit = _litMarks[mark];
    lit.isLit = on;
    tintMark(*lit.node, on ? lit.lit : unlitColor());
    if (lit.raises)
        lit.node->setZOrder(on ? LitMarkZOrder : MarkZOrder);
}

// The list is emptied, so the next mark added is number 0 again.
void ISudokuLayerClassic::removeLitMarks() {
    for (const LitMark& mark : std::exchange(_litMarks, {}))
        mark.node->removeFromParent();
}

// Only adds light. What an earlier cell lit stays until `hideSelection` or `hideKeptLights` puts
// it out.
void ISudokuLayerClassic::showArea(Cell cell) {
    for (ISudokuItem* item : itemsAt(litArea(cell)))
        if (auto* classicItem = dynamic_cast<ISudokuItemClassic*>(item))
            classicItem->showInArea(true);
    for (const int mark : marksAt(cell))
        lightMark(mark, true);
}

// Sweeps the whole board rather than remembering the last area; `showInArea` does nothing for
// cells that weren't in it.
void ISudokuLayerClassic::hideSelection() {
    for (ISudokuItem* item : getAllSudokuItem())
        if (auto* classicItem = dynamic_cast<ISudokuItemClassic*>(item))
            classicItem->showInArea(false);
    if (!keepsMarksLit())
        hideKeptLights();
}

void ISudokuLayerClassic::hideKeptLights() {
    for (int mark = 0; mark < litMarkCount(); ++mark)
        lightMark(mark, false);
}

} // namespace tilvaro
