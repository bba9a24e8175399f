/*
 * Draws the board and keeps its layers in order on one grid node. Cells come from a cache, while
 * their tiles and digits are sprites in batches on the grid, one batch for each tile picture and
 * one for each digit. Cells, marks and outlines all get their places from coordinate2Pixel, so
 * they stay aligned when a layout moves cells. Outlines are drawn in white and tinted afterwards,
 * and a single area frame serves both the dragged cells and the shown area.
 */
#include "ModernUI/SudokuUI/ISudokuLayerModern.h"

#include "Core/Looks/ColorMgrModern.h"
#include "Core/Looks/ShaderDataMgr.h"
#include "Engine/Rendering/DrawNode.h"
#include "ModernUI/SudokuUI/SudokuItemCache.h"
#include "ModernUI/SudokuUI/SudokuItemModern.h"
#include "SharedUI/ChainLayer.h"
#include "SudokuUI/Outline.h"
#include "SudokuUI/TextureMgr.h"

#include <functional>

namespace tilvaro {

using namespace engine;

namespace {

constexpr float CellSide = ISudokuItemModern::Side;
constexpr Color DragFrameColor{235, 235, 235};
constexpr float FrameCornerRadius = 8;
constexpr float RegionEdgeWidth = 2.5F;
constexpr int RegionEdgeOpacity = 190;
constexpr float LightTime = 0.3F;
/// From the strike of a note until its mark starts to fade: the fade in and a moment to see it.
constexpr float StruckMarkTime = 0.45F;

// The plain tile has no number in its name: 0 gives "sudoku-item-base.png" and 2 gives
// "sudoku-item-base-2.png".
std::string tilePicture(int tile) {
    return tile == Tile::Plain ? "sudoku-item-base.png" : "sudoku-item-base-" + std::to_string(tile) + ".png";
}

} // namespace

// The grid has to exist before the edges, the chains and the mark, which are all its children. The
// background stays outside it and is added first, so it lies behind.
void ISudokuLayerModern::initUI() {
    _background = add<Sprite>("sudoku-base.webp");
    _background->setContentSize(getContentSize());
    _background->setPosition(getContentSize().center());

    _grid = add<Node>();
    _regionEdges = _grid->add<Node>();
    _regionEdges->setZOrder(EdgeDepth);
    _chains = _grid->add<ChainLayer>(*this);
    _chains->setZOrder(ChainDepth);

    _curItemMark = addCellFrame(ColorMgrModern::Input);
}

// The grid owns the frame. The caller keeps the pointer to place it and to make it visible.
Node* ISudokuLayerModern::addCellFrame(Color color) {
    Node* frame = _grid->add<Sprite>("select-flag-with-shadow.png");
    frame->setColor(color);
    frame->setZOrder(CurrentDepth);
    frame->setVisible(false);
    return frame;
}

void ISudokuLayerModern::lightUp(Node& node, Color color) {
    // An earlier tint would go on and fight the new one. If it is cut off halfway, the node has a
    // colour in between, so the new tint starts from there. This stops the node's other actions
    // too.
    node.stopAllActions();
    if (node.getColor() != color)
        node.runAction(act::tintTo(LightTime, color));
}

void ISudokuLayerModern::showStruckNotes(std::span<const Cell> cells, int digit) {
    // Only the mark of the strike; the note may be back, or a hint may have marked the place since. The cell keeps
    // the mark, which the next selection takes away, or an undo.
    const auto struck = [digit](const ISudokuItem* item) {
        // Asked when the pause is over, not at the strike. The mark must still be there, the note
        // must still be gone, and the colour must still be that of an error.
        return item->isNoteBaseShow(digit) && !item->isNoteShow(digit) &&
               item->getNoteBaseColor(digit) == ColorId::Error;
    };
    std::vector<SudokuItemModern*> marked;
    for (const Cell cell : cells)
        if (auto* plain = dynamic_cast<SudokuItemModern*>(getSudokuItem(cell)))
            marked.push_back(plain);
    // The cells are the board's own, so they outlive its actions.
    runAction(act::sequence({act::delay(StruckMarkTime), act::call([marked = std::move(marked), digit, struck] {
                                 for (SudokuItemModern* item : marked)
                                     if (struck(item))
                                         item->fadeNoteBase(digit);
                             })}));
}

bool ISudokuLayerModern::buildItems() {
    // Cells that exist already are kept, so a second call does not build them twice. Without cells
    // finishCreation is not reached.
    if (getAllSudokuItem().empty() && !createSudokuItems())
        return false;
    finishCreation();
    return true;
}

bool ISudokuLayerModern::createSudokuItems() {
    auto* digitEffect = make<Effect>(ShaderDataMgr::getInstance()->getSudokuNumberProgram());
    ISudokuItemModern::NumberBatches digits;
    // Digits count from 1 and the array from 0, so digit 9 has its batch at index 8. All batches
    // share one effect.
    for (int digit = 1; digit <= GridSize; ++digit) {
        auto* batch = _grid->add<SpriteBatch>(TextureMgr::getInstance()->getSudokuItemNumberTexture(digit));
        batch->setEffect(digitEffect);
        batch->setZOrder(DigitDepth);
        digits[digit - 1] = batch;
    }

    // A training board has the standard board's cells.
    const SudokuType type = getSudokuType() == SudokuType::Training ? SudokuType::Standard : getSudokuType();
    for (const Cell cell : layout().cells()) {
        ISudokuItemModern* item = SudokuItemCache::getInstance()->popItem(type);
        if (!item)
            return false;
        _grid->addChild(item, CellDepth);
        item->setSudokuNumberBatchNode(digits);
        item->setSudokuItemBatchNode(getSpriteBatchNode(tilePicture(Tile::Plain)));
        // The tile is a sprite in a batch and not a child of the cell, so it does not follow by
        // itself. setPosition of the item takes it along.
        item->setPosition(boundsOf(cell).origin);
        setSudokuItem(cell, *item);
    }
    return true;
}

SpriteBatch* ISudokuLayerModern::getSpriteBatchNode(const std::string& picture) {
    // The reference points into the map, where a new picture starts as null. Assigning through it
    // below stores the batch for the next call.
    SpriteBatch*& batch = _tileBatches[picture];
    if (!batch) {
        batch = _grid->add<SpriteBatch>(picture);
        batch->setShader(ShaderDataMgr::getInstance()->getSudokuItemBaseProgram());
    }
    return batch;
}

void ISudokuLayerModern::setItemBase(Cell cell, int tile) {
    if (auto* item = dynamic_cast<ISudokuItemModern*>(getSudokuItem(cell)))
        item->setItemBase(getSpriteBatchNode(tilePicture(tile)));
}

// Each region's number from colorRegions serves directly as the number of a tile picture.
void ISudokuLayerModern::colorRegionTiles() {
    const Grid tiles = colorRegions(rules().regions());
    for (const Cell cell : AllCells)
        setItemBase(cell, at(tiles, cell));

    // The old edges go first, or a second call would lay new frames over them.
    _regionEdges->removeAllChildren();
    for (const Region& region : rules().regions()) {
        Node* edge = createFrame(region, RegionEdgeWidth);
        edge->setColor(InkColor);
        edge->setOpacity(RegionEdgeOpacity);
        _regionEdges->addChild(edge);
    }
}

// Takes a place on the board, which a layout may set apart from the cell's own coordinates.
// Callers that have a cell go through boundsOf, which translates it first.
Vec2 ISudokuLayerModern::coordinate2Pixel(Cell place) const {
    constexpr float Border = 8;
    constexpr float BoxMargin = 8;
    return placeInBoxes(place, CellSide, Border, BoxMargin);
}

Rect ISudokuLayerModern::boundsOf(Cell cell) const {
    return {coordinate2Pixel(layout().placeOf(cell)), Size{CellSide, CellSide}};
}

void ISudokuLayerModern::placeCurItemMark(const ISudokuItem& item) {
    _curItemMark->setScale(item.getScale());
    // The item's position is the corner of its box, so half a side, 37, is added each way to reach
    // the middle.
    _curItemMark->setPosition(item.getPosition() + ISudokuItemModern::Center);
}

void ISudokuLayerModern::showDraggedCells(std::span<const Cell> cells) {
    drawAreaFrame(cells, DragFrameColor);
}

// Also takes away a frame that showArea drew, since both share _areaFrame.
void ISudokuLayerModern::hideSelection() {
    removeAreaFrame();
}

void ISudokuLayerModern::showArea(Cell cell) {
    drawAreaFrame(areaOf(cell), palette().colorOf(ColorId::White));
}

void ISudokuLayerModern::drawAreaFrame(std::span<const Cell> cells, Color color) {
    removeAreaFrame();
    _areaFrame = createFrame(cells);
    _areaFrame->setColor(color);
    // The alpha is passed on separately, so that a translucent colour gives a translucent frame.
    _areaFrame->setOpacity(color.a);
    _grid->addChild(_areaFrame, AreaDepth);
}

void ISudokuLayerModern::removeAreaFrame() {
    // Emptying the field first makes a second call harmless.
    if (_areaFrame)
        std::exchange(_areaFrame, nullptr)->removeFromParent();
}

// Cells that are not on this layout are skipped, and the rest are translated to places before the
// outline is traced. The frame comes back without a parent, so the caller has to add it to the
// grid.
DrawNode* ISudokuLayerModern::createFrame(std::span<const Cell> cells, float width, float inset) const {
    Region places;
    for (const Cell cell : cells)
        if (layout().contains(cell))
            places.push_back(layout().placeOf(cell));
    const auto insetBounds = [this, inset](Cell place) {
        // With the default inset of 3, a box of 74 shrinks to 68 and moves in by 3, so the line
        // runs inside the cells' edges.
        const float side = CellSide - 2 * inset;
        return Rect{coordinate2Pixel(place) + Vec2{inset, inset}, Size{side, side}};
    };
    auto* frame = make<DrawNode>();
    for (const Loop& loop : traceOutline(places, insetBounds))
        frame->drawPolyline(roundCorners(loop, FrameCornerRadius), true, width, colors::White);
    return frame;
}

void ISudokuLayerModern::drawChain(const ChainLink& link) {
    _chains->drawChain(link);
}

void ISudokuLayerModern::drawChains(std::span<const ChainLink> links) {
    _chains->drawChains(links);
}

void ISudokuLayerModern::clearDrawChain() {
    _chains->clear();
}

} // namespace tilvaro
